/*
 * Drags an item by adding the pointer's travel since the press to the item's position at that
 * moment. On release the item gets its saved sorting order back, and with autoBack a check is
 * requested before the delayed return.
 */
#include "game/level/DragDrop.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SoundManager.h"
#include "game/core/EventDispatcher.h"
#include "game/level/Level.h"

namespace hs {

void DragDrop::Start() {
  spr = GetComponent<SpriteRenderer>();
  if (spr) orderLayer = spr->sortingOrder();
  originPos = transform()->position();
  isPlaying = true;
}

void DragDrop::OnPointerDown(const PointerEvent& e) {
  isDragging = true;
  mouseDragStartPosition = e.worldPosition;
  spriteDragStartPosition = transform()->position();
  if (spr) spr->sortingOrder(100);  // above the rest of the picture while held
  EventDispatcher::Instance()->PostEvent(EventID::IsDrag);
}

void DragDrop::OnPointerDrag(const PointerEvent& e) {
  if (!isDragging || !isPlaying) return;
  // Working from the two press positions keeps the grip offset: pressed at x 2 with the item at
  // 1.5, a finger at 3 puts it at 2.5.
  Vec3 pos = spriteDragStartPosition + (Vec3(e.worldPosition) - mouseDragStartPosition);
  transform()->position(pos);
  // Measured from the resting place, and the flag limits the sound to one play until release.
  if (!alreadyPlaySound && Vec2::Distance(originPos.xy(), pos.xy()) > 0.1f) {
    alreadyPlaySound = true;
    SoundManager::Play("Move_Drag");
  }
}

void DragDrop::OnPointerUp(const PointerEvent&) {
  isDragging = false;
  alreadyPlaySound = false;
  if (spr) spr->sortingOrder(orderLayer);
  if (!autoBack) return;
  EventDispatcher::Instance()->PostEvent(EventID::CheckDrag);  // sees the dropped position
  tween::DelayedCall(
      0.1f, [this] { BackToOriginPos(); }, true)
      .SetTarget(this);
}

void DragDrop::BackToOriginPos() {
  transform()->position(originPos);
  if (auto* anim = GetComponent<SkeletonAnimation>()) Level::PlayAnim(anim, "1", false);
}

}  // namespace hs
