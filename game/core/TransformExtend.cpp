/*
 * Static helpers over a Transform, in two groups. The animations check for a missing transform,
 * mostly kill its running tweens, then start a new one and report through an optional callback
 * when it completes. A two-legged animation starts its second leg from the first one's completion.
 * The accessors read or write position, scale and Euler angles directly, changing one axis by
 * reading the whole vector and writing it back. The class keeps no state of its own; what lasts
 * between calls lives in the transform and the tween engine.
 */
#include "game/core/TransformExtend.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/ObjectPool.h"

namespace hs {
namespace {
// A pointer can be non-null and still refer to a destroyed transform, so both cases count as
// missing.
bool Missing(const Transform* t) { return !t || t->IsDestroyed(); }

void LogMissing(const char* what, const Transform* t) {
  Log::Error(std::string("[TransformExtend] ") + what + ": " + (t ? t->name() : std::string()) +
             " NULL");
}

// Callbacks default to nullptr, and invoking an empty std::function throws std::bad_function_call.
void Call(const TransformExtend::Callback& f) {
  if (f) f();
}

// Local Euler z and local y back to 0, as the looping animations start.
void ResetLocal(Transform* t) {
  Vec3 p = t->localPosition();
  p.y = 0;
  t->localPosition(p);
  Vec3 e = t->localEulerAnglesRaw();
  e.z = 0;
  t->localEulerAngles(e);
}
}  // namespace

// scaleFrom is where the return leg ends, not a starting value: nothing applies it beforehand, so
// the first leg grows from whatever scale the transform has.
void TransformExtend::DoScale(Transform* transform, float scaleFrom, float scaleTo,
                              float timeAnimation, float delayTime, bool autoRevese) {
  if (Missing(transform)) {
    LogMissing("DoScale", transform);
    return;
  }
  // The one-way form uses neither scaleFrom nor delayTime and leaves running tweens alone.
  if (!autoRevese) {
    tween::Scale(transform, scaleTo, timeAnimation).SetEase(Ease::InCubic);
    return;
  }
  tween::Kill(transform);
  // The completion runs later, when the transform may be gone, so it captures a Ref and tests it
  // instead of keeping the raw pointer.
  Ref<Transform> r(transform);
  // With timeAnimation 0.4 this leg takes 0.14 s and the return 0.26 s; the delay comes before
  // this leg alone.
  tween::Scale(transform, scaleTo, 0.35f * timeAnimation)
      .SetEase(Ease::InCubic)
      .SetDelay(delayTime)
      .OnComplete([r, scaleFrom, timeAnimation] {
        if (r) tween::Scale(r.get(), scaleFrom, 0.65f * timeAnimation).SetEase(Ease::OutCubic);
      });
}

// As in DoScale, `from` is only the target of the return leg. A missing transform is logged and
// onDone is not called.
void TransformExtend::DoMoveZ(Transform* transform, float from, float to, float timeAnimation,
                              float delayTime, bool autoRevese, Callback onDone) {
  if (Missing(transform)) {
    LogMissing("DoMoveZ", transform);
    return;
  }
  tween::Kill(transform);
  if (!autoRevese) {
    // onDone is moved into the closure here and again further down; the return below keeps a call
    // from reaching both moves.
    tween::LocalMoveZ(transform, to, timeAnimation)
        .SetEase(Ease::OutCubic)
        .SetDelay(delayTime)
        .OnComplete([onDone = std::move(onDone)] { Call(onDone); });
    return;
  }
  Ref<Transform> r(transform);
  tween::LocalMoveZ(transform, to, 0.7f * timeAnimation)
      .SetEase(Ease::InCubic)
      .SetDelay(delayTime)
      .OnComplete([r, from, timeAnimation, onDone = std::move(onDone)] {
        // If the transform vanished during the first leg, the sequence stops here and onDone is
        // not called.
        if (!r) return;
        // onDone is copied into the inner closure, because captures of a non-mutable lambda are
        // const. It fires after the return leg, so with timeAnimation 1 it comes 1 s after the
        // delay ends.
        tween::LocalMoveZ(r.get(), from, 0.3f * timeAnimation)
            .SetEase(Ease::OutCubic)
            .OnComplete([onDone] { Call(onDone); });
      });
}

void TransformExtend::DoRotateZ(Transform* transform, float to, float timeAnimation,
                                float delayTime, Callback onDone) {
  if (Missing(transform)) {
    LogMissing("DoRotateZ", transform);
    return;
  }
  tween::Kill(transform);
  // The turn lasts 0.7 of timeAnimation: 1 s gives 0.7 s, plus the delay.
  tween::Rotate(transform, {0, 0, to}, 0.7f * timeAnimation)
      .SetEase(Ease::InOutCubic)
      .SetDelay(delayTime)
      .OnComplete([onDone = std::move(onDone)] { Call(onDone); });
}

// Unlike its neighbours it returns silently when the transform is missing, and it does not kill
// running tweens first, so a shake can start on top of another animation.
void TransformExtend::DoShakeScreen(Transform* transform, float timeAnimation, float strength,
                                    float timeDelay, Callback onDone) {
  if (Missing(transform)) return;
  tween::ShakePosition(transform, timeAnimation, strength, 10, 90, false, true)
      .SetDelay(timeDelay)
      .OnComplete([onDone = std::move(onDone)] { Call(onDone); });
}

void TransformExtend::DoRotate(Transform* transform, float timeAnimation, int loop,
                               Callback onAnimationDone, bool resetLocal) {
  if (Missing(transform)) return;
  // Kill before the reset, so that an older tween cannot overwrite the values ResetLocal puts
  // back; reset before the new tween, so that it starts from them.
  tween::Kill(transform);
  if (resetLocal) ResetLocal(transform);
  // Incremental loops: each turn starts where the last one ended.
  tween::LocalRotate(transform, {0, 0, -360}, timeAnimation)
      .SetEase(Ease::Linear)
      .SetLoops(loop, LoopType::Incremental)
      .OnComplete([f = std::move(onAnimationDone)] { Call(f); });
}

void TransformExtend::DoJump(Transform* transform, float timeAnimation, int loop, float detalY,
                             Callback onAnimationDone, bool resetLocal) {
  if (Missing(transform)) return;
  // Same order as in DoRotate: kill, reset, then start.
  tween::Kill(transform);
  if (resetLocal) ResetLocal(transform);
  tween::LocalMoveY(transform, detalY, timeAnimation)
      .SetLoops(loop, LoopType::Yoyo)
      .OnComplete([f = std::move(onAnimationDone)] { Call(f); });
}

// Returns its argument, even when that is missing, so calls can be chained.
Transform* TransformExtend::ClearChild(Transform* transform) {
  if (Missing(transform)) return transform;
  // Counting down keeps the indexes still to be visited valid if recycling takes a child out of
  // the list. Three children are visited as 2, 1, 0; none skips the loop.
  for (int i = transform->childCount(); i-- > 0;)
    if (Transform* c = transform->GetChild(i)) ObjectPool::Recycle(c->gameObject());
  return transform;
}

Transform* TransformExtend::RecycleChild(Transform* transform) { return ClearChild(transform); }

// Direct children only, as non-owning pointers in a vector that belongs to the caller; a missing
// transform gives an empty one.
std::vector<Transform*> TransformExtend::GetChilds(Transform* transform) {
  if (Missing(transform)) return {};
  return transform->children();
}

// From here to SetLocalRotation2D the accessors dereference the transform without the Missing
// check, so callers must pass a live one.
float TransformExtend::GetPosX(Transform* t) { return t->position().x; }
float TransformExtend::GetPosY(Transform* t) { return t->position().y; }
float TransformExtend::GetPosZ(Transform* t) { return t->position().z; }
float TransformExtend::GetLocalPosX(Transform* t) { return t->localPosition().x; }
float TransformExtend::GetLocalPosY(Transform* t) { return t->localPosition().y; }
float TransformExtend::GetLocalPosZ(Transform* t) { return t->localPosition().z; }

void TransformExtend::SetPosition(Transform* t, Vec3 pos) { t->position(pos); }
void TransformExtend::SetPosition(Transform* t, float x, float y, float z) {
  t->position({x, y, z});
}
// The setter takes a whole vector, so the other two coordinates are read first and written back.
// SetX, SetY and SetZ work in world space, the SetLocal forms relative to the parent.
void TransformExtend::SetX(Transform* t, float x) {
  Vec3 p = t->position();
  t->position({x, p.y, p.z});
}
void TransformExtend::SetY(Transform* t, float y) {
  Vec3 p = t->position();
  t->position({p.x, y, p.z});
}
void TransformExtend::SetZ(Transform* t, float z) {
  Vec3 p = t->position();
  t->position({p.x, p.y, z});
}
void TransformExtend::SetLocalPosition(Transform* t, Vec3 pos) { t->localPosition(pos); }
void TransformExtend::SetLocalPosition(Transform* t, float x, float y, float z) {
  t->localPosition({x, y, z});
}
void TransformExtend::SetLocalX(Transform* t, float x) {
  Vec3 p = t->localPosition();
  t->localPosition({x, p.y, p.z});
}
void TransformExtend::SetLocalY(Transform* t, float y) {
  Vec3 p = t->localPosition();
  t->localPosition({p.x, y, p.z});
}
void TransformExtend::SetLocalZ(Transform* t, float z) {
  Vec3 p = t->localPosition();
  t->localPosition({p.x, p.y, z});
}
// Adds to the stored local coordinate, so the offset follows the parent's axes, not the
// transform's own rotated ones.
void TransformExtend::AddLocalX(Transform* t, float x) {
  t->localPosition(t->localPosition() + Vec3{x, 0, 0});
}
void TransformExtend::AddLocalY(Transform* t, float y) {
  t->localPosition(t->localPosition() + Vec3{0, y, 0});
}
void TransformExtend::AddLocalZ(Transform* t, float z) {
  t->localPosition(t->localPosition() + Vec3{0, 0, z});
}

float TransformExtend::GetScaleX(Transform* t) { return t->localScale().x; }
float TransformExtend::GetScaleY(Transform* t) { return t->localScale().y; }
float TransformExtend::GetScaleZ(Transform* t) { return t->localScale().z; }
void TransformExtend::SetScale(Transform* t, float scale) { t->localScale({scale, scale, scale}); }
void TransformExtend::SetScale(Transform* t, Vec3 scale) { t->localScale(scale); }
void TransformExtend::SetScale(Transform* t, float x, float y, float z) {
  t->localScale({x, y, z});
}
// Changes one axis and keeps the other two, so the scale may become non-uniform.
void TransformExtend::SetScaleX(Transform* t, float x) {
  Vec3 s = t->localScale();
  t->localScale({x, s.y, s.z});
}
void TransformExtend::SetScaleY(Transform* t, float y) {
  Vec3 s = t->localScale();
  t->localScale({s.x, y, s.z});
}
void TransformExtend::SetScaleZ(Transform* t, float z) {
  Vec3 s = t->localScale();
  t->localScale({s.x, s.y, z});
}

Vec3 TransformExtend::GetRotation(Transform* t) { return t->eulerAngles(); }
Vec3 TransformExtend::GetLocalRotation(Transform* t) {
  Vec3 e = t->localEulerAngles();
  // Only z is folded into a signed angle: 270 becomes -90, while exactly 180 stays 180. x and y
  // come back as read.
  if (e.z > 180) e.z -= 360;
  return e;
}
float TransformExtend::GetRotation2D(Transform* t) { return t->eulerAngles().z; }
// Not folded as in GetLocalRotation: a quarter turn clockwise reads 270 here and -90 there.
float TransformExtend::GetLocalRotation2D(Transform* t) { return t->localEulerAngles().z; }
void TransformExtend::SetRotation(Transform* t, Vec3 rot) { t->eulerAngles(rot); }
void TransformExtend::SetLocalRotation(Transform* t, Vec3 rot) { t->localEulerAngles(rot); }
void TransformExtend::SetRotation2D(Transform* t, float angle) {
  Vec3 e = t->eulerAngles();
  e.z = angle;
  t->eulerAngles(e);
}
void TransformExtend::SetLocalRotation2D(Transform* t, float angle) {
  // Starts from the raw local angles, as ResetLocal does, and replaces only z.
  Vec3 e = t->localEulerAnglesRaw();
  e.z = angle;
  t->localEulerAngles(e);
}

void TransformExtend::SetLayer(Transform* trans, int layer) {
  if (Missing(trans)) return;
  trans->VisitDepthFirst([layer](Transform* t) {
    t->gameObject()->layer(layer);
    // True tells the visitor to carry on, so the walk reaches the descendants too.
    return true;
  });
}

}  // namespace hs
