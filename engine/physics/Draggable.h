#pragma once
#include "engine/assets/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hs {

// Follows the pointer while pressed on its collider, keeping the grab offset;
// on release runs `onDrop` and, with autoBack, returns to where it started.
// A small engine-level draggable for showcases and tests (the game's own
// drag item has its own rules).
class Draggable final : public Component {
  HS_COMPONENT(Draggable)

 public:
  bool autoBack = false;
  Action onDrop;

  bool isDragging() const { return dragging_; }
  Vec3 startPosition() const { return start_; }

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 protected:
  void Start() override;

 private:
  bool dragging_ = false;
  Vec3 start_, grabOffset_;
};

}  // namespace hs
