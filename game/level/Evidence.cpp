/*
 * Moves a piece between its place in the picture and the enlarged view. Show and Hide set
 * isAnimating at once and settle isShow in a delayed call, so TouchEvidence ignores taps in
 * between. With the default times tempDisable outlasts the show animation, 0.5 s against 0.3 s,
 * and holds back only the close.
 */
#include "game/level/Evidence.h"

#include "engine/anim/BoneFollower.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/EventDispatcher.h"
#include "game/core/TransformExtend.h"
#include "game/level/Button2D.h"

namespace hs {

void Evidence::Start() {
  spr = GetComponent<SpriteRenderer>();
  if (spr) orderLayer = spr->sortingOrder();
  // Kept and restored as the piece's own scale, whatever its parent's is.
  saveScale = transform()->localScale();
  savePos = transform()->localPosition();
}

void Evidence::TouchEvidence() {
  if (!isPlaying || isAnimating) return;
  if (isShow) {
    // Inside the guard the close is refused; the background stays armed.
    if (tempDisable) return;
    if (bgFade) bgFade->action.RemoveAllListeners();
    Hide();
  } else {
    if (bgFade) {
      // A close by background tap leaves its listener in place, so without this clearing each
      // reopening would add another.
      bgFade->action.RemoveAllListeners();
      Ref<Evidence> self(this);
      bgFade->action.AddListener([self] {
        if (self) self->Hide();
      });
    }
    Show();
  }
}

void Evidence::FollowBone(bool follow) {
  Transform* parent = transform()->parent();
  BoneFollower* f = parent ? parent->GetComponent<BoneFollower>() : nullptr;
  if (!f) return;
  // A running follower would keep moving the parent, and the piece with it, while the piece is
  // enlarged.
  f->followPosition = follow;
  f->followRotation = follow;
  if (!follow) parent->localEulerAngles(Vec3(1, 1, 1));
}

void Evidence::Show() {
  Ref<Evidence> self(this);
  tempDisable = true;
  tween::DelayedCall(
      timeDisable,
      [self] {
        if (self) self->tempDisable = false;
      },
      true)
      .SetTarget(this);
  isAnimating = true;
  if (bgFade) bgFade->gameObject()->SetActive(true);
  if (spr) {
    spr->enabled(true);
    spr->sortingOrder(101);
  }
  Transform* t = transform();
  // Stops one short of the last child: with three children, 0 and 1 are switched and 2 is left
  // alone.
  for (int i = 0; i + 1 < t->childCount(); ++i) {
    GameObject* c = t->GetChild(i)->gameObject();
    c->SetActive(true);
    if (auto* r = c->GetComponent<SpriteRenderer>()) r->sortingOrder(100);
  }
  FollowBone(false);
  tween::Move(t, Vec3(0, 0, 0), timeAnim);
  TransformExtend::DoScale(t, 1, 1, timeAnim);
  if (!isDone) EventDispatcher::Instance()->PostEvent(EventID::FindEvidence, this);
  tween::DelayedCall(
      timeAnim,
      [self] {
        if (!self) return;
        self->isAnimating = false;
        self->isShow = true;
      },
      true)
      .SetTarget(this);
}

void Evidence::Hide() {
  // The background listener calls Hide directly, so the guard in TouchEvidence does not cover it.
  if (tempDisable) return;  // shown less than timeDisable ago
  Ref<Evidence> self(this);
  isAnimating = true;
  if (bgFade) bgFade->gameObject()->SetActive(false);
  FollowBone(true);
  Transform* t = transform();
  // The position is restored at once; only the scale is animated.
  t->localPosition(savePos);
  TransformExtend::DoScale(t, 1, saveScale.x, timeAnim + 0.01f);
  tween::DelayedCall(
      timeAnim,
      [self] {
        if (!self) return;
        Evidence& e = *self;
        e.isAnimating = false;
        if (e.spr) {
          e.spr->sortingOrder(e.orderLayer);
          e.spr->enabled(false);  // collected: gone from the picture
        }
        Transform* tr = e.transform();
        for (int i = 0; i + 1 < tr->childCount(); ++i) {
          GameObject* c = tr->GetChild(i)->gameObject();
          c->SetActive(false);
          if (auto* r = c->GetComponent<SpriteRenderer>()) r->sortingOrder(e.orderLayer - 1);
        }
        e.isShow = false;
      },
      true)
      .SetTarget(this);
  // isDone gates both events, so reopening a collected piece posts neither again.
  if (!isDone) {
    EventDispatcher::Instance()->PostEvent(EventID::CollectEvidence, this);
    isDone = true;
  }
}

}  // namespace hs
