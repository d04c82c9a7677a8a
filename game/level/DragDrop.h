#pragma once
// DragDrop: an item the player drags with a finger (needs a 2D collider).
//
// Piece fields: autoBack (bool, true: on release ask for a check and spring back
// after 0.1 s), and, rarely, isDragging, isPlaying, alreadyPlaySound.
// Run time: mouseDragStartPosition, spriteDragStartPosition, originPos, spr, orderLayer.
// Bindable methods: BackToOriginPos.
// Events: posts IsDrag at press, CheckDrag at release (autoBack only).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace hs {

class SpriteRenderer;

class DragDrop : public Component {
  HS_COMPONENT(DragDrop)

 public:
  bool isDragging = false;
  bool isPlaying = true;
  bool alreadyPlaySound = false;
  bool autoBack = true;
  Vec3 mouseDragStartPosition;
  Vec3 spriteDragStartPosition;
  Vec3 originPos;
  Ref<SpriteRenderer> spr;
  int32_t orderLayer = 0;

  // Back to the start point; a skeleton on the item plays "1".
  void BackToOriginPos();

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 protected:
  void Start() override;
};

}  // namespace hs
