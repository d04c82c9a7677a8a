#pragma once
// The shipped content in tests: every game module's components registered,
// the content root set to the source tree's content/, and the game scene
// loaded into a World.
//
//   hs::test::GameContent::Use();
//   GameObject* game = hs::test::GameContent::LoadGame(world);
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/HeadlessWorld.h"

namespace hs::test {

class GameContent {
 public:
  // Registers the game's components (once) and points Resources at content/.
  static void Use();
  static std::string Root();
  // content/scenes/Game.json into the world; null (and the loader's errors
  // in `errors`) when it does not load.
  static GameObject* LoadGame(World& world, std::vector<std::string>* errors = nullptr);
};

}  // namespace hs::test
