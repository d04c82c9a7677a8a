/*
 * Builds the private scene and inactive holder that a loaded tree is kept under, and copies that
 * tree into another scene on request.
 */
#include "engine/assets/PieceTemplate.h"

#include "engine/core/Assert.h"

namespace hs {

PieceTemplate::PieceTemplate() : store_(std::make_unique<Scene>(nullptr, /*makeActive=*/false)) {
  GameObject* h = store_->CreateGameObject("[Template]");
  h->SetActive(false);
  holder_ = h->transform();
}

PieceTemplate::~PieceTemplate() = default;

GameObject* PieceTemplate::Instantiate(Transform* parent, Scene* scene) const {
  // An explicit scene wins, then the parent's, then the active one.
  if (!scene) scene = parent ? parent->scene() : Scene::Active();
  HS_CHECK(scene && root_, "Instantiate of " + file_ + ": no scene to copy it into", nullptr);
  return scene->Instantiate(root_, parent);
}

}  // namespace hs
