#include "tests/support/GameContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "game/audio/AudioComponents.h"
#include "game/content/ContentComponents.h"
#include "game/core/CoreComponents.h"
#include "game/level/LevelComponents.h"
#include "game/ui/UiComponents.h"

namespace hs::test {

void GameContent::Use() {
  auto& r = ComponentRegistry::Instance();
  r.Use(&RegisterCoreComponents);
  r.Use(&RegisterGameAudioComponents);
  r.Use(&RegisterLevelComponents);
  r.Use(&RegisterContentComponents);
  r.Use(&RegisterGameUiComponents);
  Resources::SetRoot(Root());
}

std::string GameContent::Root() { return std::string(HS_SOURCE_DIR) + "/content"; }

GameObject* GameContent::LoadGame(World& world, std::vector<std::string>* errors) {
  Use();
  SceneLoader::Errors e;
  GameObject* root = SceneLoader::Load("Game", world.scene(), nullptr, &e);
  if (errors) *errors = e;
  return root;
}

}  // namespace hs::test
