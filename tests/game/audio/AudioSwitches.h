#pragma once
#include <optional>
#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Toggle.h"
#include "game/ui/UIToggle.h"
#include "tests/support/HeadlessWorld.h"

namespace hs::test {

// A settings switch as the game scene has it: the on/off control and the
// stored toggle on one object named after the setting. `stored` is what an
// earlier run left in the preferences (nothing: the switch as placed, on).
template <class T = UIToggle>
T* MakeSwitch(World& w, const std::string& name, std::optional<bool> stored) {
  if (stored) PlayerPrefs::SetInt(name, *stored ? 1 : 0);
  GameObject* go = w.Create(name);
  go->AddComponent<Toggle>();
  return go->AddComponent<T>();
}

}  // namespace hs::test
