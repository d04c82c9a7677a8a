#pragma once
#include <cstdint>

namespace hs {

// Hands presses the UI did not take to the topmost 2D collider under the
// pointer (Physics2D order), at the world priority of the PointerRouter.
// Installed once per process when the physics components are registered
// (RegisterEngineComponents at start-up); Install() does it for set-ups that
// register nothing. Both are idempotent.
class WorldPicker {
 public:
  static void Install();
  static bool installed();
  // Layers the pointer sees (all but "Ignore Raycast" by default).
  static uint32_t layerMask();
  static void layerMask(uint32_t mask);
};

}  // namespace hs
