/*
 * Sets up a separate scene with an inactive holder object for the template's tree, and copies that
 * tree into a running scene on request.
 */
#include "engine/assets/PieceTemplate.h"

#include "engine/core/Log.h"

namespace hs {

PieceTemplate::PieceTemplate() : store_(std::make_unique<Scene>(nullptr, /*makeActive=*/false)) {
  GameObject* h = store_->CreateGameObject("[Template]");
  h->SetActive(false);
  holder_ = h->transform();
}

PieceTemplate::~PieceTemplate() = default;

GameObject* PieceTemplate::Instantiate(Transform* parent, Scene* scene) const {
  // An explicit scene wins over the parent's, and the active scene is the last choice.
  if (!scene) scene = parent ? parent->scene() : Scene::Active();
  if (!scene || !root_) {
    Log::Error("Instantiate of " + file_ + ": no scene to copy it into");
    return nullptr;
  }
  return scene->Instantiate(root_, parent);
}

}  // namespace hs
