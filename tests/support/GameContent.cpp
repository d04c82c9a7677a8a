/*
 * Points the process-wide component registry and resource root at the game before loading its
 * scene, so a test can call LoadGame without any setup of its own.
 */
#include "tests/support/GameContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "game/GameComponents.h"

namespace hs::test {

void GameContent::Use() {
  UseEngineComponents();
  ComponentRegistry::Instance().Use(&RegisterGameComponents);
  Resources::SetRoot(Root());
}

std::string GameContent::Root() { return std::string(HS_SOURCE_DIR) + "/content"; }

GameObject* GameContent::LoadGame(World& world, std::vector<std::string>* errors) {
  Use();
  SceneLoader::Errors e;
  GameObject* root = SceneLoader::Load("Game", world.scene(), nullptr, &e);
  // Assigned on success too, replacing whatever the caller's vector held.
  if (errors) *errors = e;
  return root;
}

}  // namespace hs::test
