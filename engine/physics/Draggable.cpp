/*
 * Moves an object with the pointer: a press records the object's offset from the pointer, drags
 * reapply it, and release ends the drag.
 */
#include "engine/physics/Draggable.h"

#include "engine/core/Transform.h"

namespace hs {

void Draggable::Start() { start_ = transform()->position(); }

void Draggable::OnPointerDown(const PointerEvent& e) {
  dragging_ = true;
  Vec3 p = transform()->position();
  grabOffset_ = p - Vec3(e.worldPosition.x, e.worldPosition.y, p.z);
}

void Draggable::OnPointerDrag(const PointerEvent& e) {
  if (!dragging_) return;
  Vec3 p = transform()->position();
  transform()->position(
      {e.worldPosition.x + grabOffset_.x, e.worldPosition.y + grabOffset_.y, p.z});
}

void Draggable::OnPointerUp(const PointerEvent&) {
  if (!dragging_) return;
  dragging_ = false;
  onDrop.Invoke();
  // Runs after onDrop, so with autoBack a position set by the callback is overwritten.
  if (autoBack) transform()->position(start_);
}

}  // namespace hs
