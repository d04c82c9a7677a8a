/*
 * Connects the pointer router to physics by registering a picker that returns the topmost collider
 * at the event's world position.
 */
#include "engine/physics/WorldPicker.h"

#include "engine/input/PointerRouter.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace hs {
namespace {
bool gInstalled = false;
uint32_t gMask = LayerMask::kDefaultRaycastLayers;
}  // namespace

void WorldPicker::Install() {
  if (gInstalled) return;
  gInstalled = true;
  PointerRouter::AddPicker(
      PointerRouter::kWorldPriority,
      [](const PointerEvent& e) -> Component* {
        // Reads gMask at each pick, so a new mask applies without installing again.
        return Physics2D::OverlapPoint(e.worldPosition, gMask);
      },
      "world colliders");
}

bool WorldPicker::installed() { return gInstalled; }
uint32_t WorldPicker::layerMask() { return gMask; }
void WorldPicker::layerMask(uint32_t mask) { gMask = mask; }

}  // namespace hs
