#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace hs {

// An object tree built from a file and kept outside the running world, in a
// scene of its own that never runs: nothing in it wakes, updates or draws.
// Instantiate copies it into the live scene. Destroying the template frees it.
class PieceTemplate {
 public:
  PieceTemplate();
  ~PieceTemplate();
  PieceTemplate(const PieceTemplate&) = delete;
  PieceTemplate& operator=(const PieceTemplate&) = delete;

  GameObject* root() const { return root_; }
  const std::string& file() const { return file_; }
  // A copy in `scene` (the active one by default) under `parent`.
  GameObject* Instantiate(Transform* parent = nullptr, Scene* scene = nullptr) const;

  // The loader's side.
  Scene& store() { return *store_; }
  // The inactive holder templates are built under, so that a root whose own
  // flag is active still never wakes.
  Transform* holder() const { return holder_; }
  void SetRoot(GameObject* root, std::string file) {
    root_ = root;
    file_ = std::move(file);
  }

 private:
  std::unique_ptr<Scene> store_;
  Transform* holder_ = nullptr;
  GameObject* root_ = nullptr;
  std::string file_;
};

}  // namespace hs
