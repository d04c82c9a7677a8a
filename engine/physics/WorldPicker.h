#pragma once
#include <cstdint>

namespace hs {

// Hands presses the UI did not take to the topmost 2D collider under the
// pointer (Physics2D order), at the world priority of the PointerRouter.
// Installed once per process when the physics components are registered (that
// is, on the first use of the component registry); Install() does it for
// set-ups that never touch the registry. Both are idempotent.
class WorldPicker {
 public:
  static void Install();
  static bool installed();
  // Layers the pointer sees (all but "Ignore Raycast" by default).
  static uint32_t layerMask();
  static void layerMask(uint32_t mask);
};

}  // namespace hs
