/*
 * Turns typed values and transform properties into tweens on the active scene's TweenManager,
 * which itself deals only in arrays of floats. A transform shortcut builds a getter and setter
 * around a Ref, passes them through a typed wrapper such as Vector3 to Typed, and Typed packs the
 * end value and wraps both functions before calling Create. Delays and shakes go straight to the
 * manager's own calls. Nothing is stored here, so the manager is looked up again on each call, and
 * killing or completing by target or id acts on the scene active at that moment.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Assert.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace hs::tween {

TweenManager* Manager() {
  Scene* s = Scene::Active();
  return s ? &s->tweens() : nullptr;
}

namespace {
// Declared without a body, so a type and count with no specialization below fail to compile. To
// and From must keep the same component order, or values would come back swapped.
template <class T, int N>
struct Pack;
template <>
struct Pack<float, 1> {
  static void To(float v, float* o) { o[0] = v; }
  static float From(const float* i) { return i[0]; }
};
template <>
struct Pack<Vec2, 2> {
  static void To(Vec2 v, float* o) { o[0] = v.x, o[1] = v.y; }
  static Vec2 From(const float* i) { return {i[0], i[1]}; }
};
template <>
struct Pack<Vec3, 3> {
  static void To(Vec3 v, float* o) { o[0] = v.x, o[1] = v.y, o[2] = v.z; }
  static Vec3 From(const float* i) { return {i[0], i[1], i[2]}; }
};
template <>
struct Pack<Color, 4> {
  static void To(Color v, float* o) { o[0] = v.r, o[1] = v.g, o[2] = v.b, o[3] = v.a; }
  static Color From(const float* i) { return {i[0], i[1], i[2], i[3]}; }
};

// N must match the component count of T, since it picks the Pack and is also the number of floats
// the manager is told to handle.
template <class T, int N>
Tween Typed(std::function<T()> get, std::function<void(T)> set, T to, float duration) {
  TweenManager* m = Manager();
  HS_CHECK(m, "Tween: there is no active scene", {});
  // Sized for the widest Pack, Color with 4. A Vec3 fills only end[0] to end[2], and N = 3 goes
  // along as the count of valid floats.
  float end[4];
  Pack<T, N>::To(to, end);
  return m->Create(
      N, [get = std::move(get)](float* out) { Pack<T, N>::To(get(), out); },
      [set = std::move(set)](const float* in) { set(Pack<T, N>::From(in)); }, end, duration);
}
}  // namespace

Tween Float(std::function<float()> g, std::function<void(float)> s, float to, float d) {
  return Typed<float, 1>(std::move(g), std::move(s), to, d);
}
Tween Vector2(std::function<Vec2()> g, std::function<void(Vec2)> s, Vec2 to, float d) {
  return Typed<Vec2, 2>(std::move(g), std::move(s), to, d);
}
Tween Vector3(std::function<Vec3()> g, std::function<void(Vec3)> s, Vec3 to, float d) {
  return Typed<Vec3, 3>(std::move(g), std::move(s), to, d);
}
Tween ColorTo(std::function<Color()> g, std::function<void(Color)> s, Color to, float d) {
  return Typed<Color, 4>(std::move(g), std::move(s), to, d);
}

Tween DelayedCall(float seconds, std::function<void()> fn, bool unscaled) {
  TweenManager* m = Manager();
  HS_CHECK(m, "DelayedCall: there is no active scene", {});
  Tween t = m->CreateDelay(seconds);
  // The setters act on the tween behind the handle, so t itself can be returned afterwards.
  t.SetUnscaled(unscaled).OnComplete(std::move(fn));
  return t;
}

// Each lambda holds a Ref so that a transform destroyed mid-tween is never touched.
#define HS_REF_T(t) Ref<Transform> r(t)

// SetTarget is what lets Kill(t) find the tween, and it returns a reference to the temporary
// handle, which is copied out by the return.
Tween Move(Transform* t, Vec3 to, float d) {
  HS_CHECK(t, "Tween Move: the transform is missing", {});
  HS_REF_T(t);
  // The getter must yield something even when the transform is gone, hence the zero vector; the
  // setter then skips its write.
  return Vector3([r] { return r ? r->position() : Vec3{}; },
                 [r](Vec3 v) {
                   if (r) r->position(v);
                 },
                 to, d)
      .SetTarget(t);
}
Tween LocalMove(Transform* t, Vec3 to, float d) {
  HS_CHECK(t, "Tween LocalMove: the transform is missing", {});
  HS_REF_T(t);
  return Vector3([r] { return r ? r->localPosition() : Vec3{}; },
                 [r](Vec3 v) {
                   if (r) r->localPosition(v);
                 },
                 to, d)
      .SetTarget(t);
}
Tween LocalMoveX(Transform* t, float to, float d) {
  HS_CHECK(t, "Tween LocalMoveX: the transform is missing", {});
  HS_REF_T(t);
  return Float([r] { return r ? r->localPosition().x : 0.f; },
               [r](float v) {
                 if (!r) return;
                 // Reads the position afresh on every write and replaces one component, so
                 // LocalMoveX and LocalMoveY can run together on one transform. With X at 3 and Y
                 // moved to 7 by the other tween, this writes (3, 7, z).
                 Vec3 p = r->localPosition();
                 p.x = v;
                 r->localPosition(p);
               },
               to, d)
      .SetTarget(t);
}
Tween LocalMoveY(Transform* t, float to, float d) {
  HS_CHECK(t, "Tween LocalMoveY: the transform is missing", {});
  HS_REF_T(t);
  return Float([r] { return r ? r->localPosition().y : 0.f; },
               [r](float v) {
                 if (!r) return;
                 Vec3 p = r->localPosition();
                 p.y = v;
                 r->localPosition(p);
               },
               to, d)
      .SetTarget(t);
}
Tween LocalMoveZ(Transform* t, float to, float d) {
  HS_CHECK(t, "Tween LocalMoveZ: the transform is missing", {});
  HS_REF_T(t);
  return Float([r] { return r ? r->localPosition().z : 0.f; },
               [r](float v) {
                 if (!r) return;
                 Vec3 p = r->localPosition();
                 p.z = v;
                 r->localPosition(p);
               },
               to, d)
      .SetTarget(t);
}
// A scale of 2 becomes (2, 2, 2); the overload does the null check.
Tween Scale(Transform* t, float to, float d) { return Scale(t, Vec3{to, to, to}, d); }
Tween Scale(Transform* t, Vec3 to, float d) {
  HS_CHECK(t, "Tween Scale: the transform is missing", {});
  HS_REF_T(t);
  return Vector3([r] { return r ? r->localScale() : Vec3{}; },
                 [r](Vec3 v) {
                   if (r) r->localScale(v);
                 },
                 to, d)
      .SetTarget(t);
}
Tween LocalRotate(Transform* t, Vec3 to, float d) {
  HS_CHECK(t, "Tween LocalRotate: the transform is missing", {});
  HS_REF_T(t);
  // Starts from the raw angles, so a stored 350 going to 370 covers 20 degrees.
  return Vector3([r] { return r ? r->localEulerAnglesRaw() : Vec3{}; },
                 [r](Vec3 v) {
                   if (r) r->localEulerAngles(v);
                 },
                 to, d)
      .SetTarget(t);
}
Tween Rotate(Transform* t, Vec3 to, float d) {
  HS_CHECK(t, "Tween Rotate: the transform is missing", {});
  HS_REF_T(t);
  // World angles: read the parent's sum so the local angle is not wrapped.
  return Vector3(
             [r] {
               if (!r) return Vec3{};
               Vec3 e = r->localEulerAnglesRaw();
               // Adds the angles of every ancestor up to the root: a local z of 30 under a parent
               // at 90 starts the tween from 120.
               for (Transform* p = r->parent(); p; p = p->parent()) e += p->localEulerAnglesRaw();
               return e;
             },
             [r](Vec3 v) {
               if (r) r->eulerAngles(v);
             },
             to, d)
      .SetTarget(t);
}
Tween ShakePosition(Transform* t, float d, float strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
  HS_CHECK(t, "Tween ShakePosition: the transform is missing", {});
  TweenManager* m = Manager();
  if (!m) return {};
  HS_REF_T(t);
  // Shakes x and y only: a strength of 5 gives {5, 5, 0}.
  float s[3] = {strength, strength, 0};
  return m
      ->CreateShake(
          3,
          [r](float* o) {
            Vec3 p = r ? r->localPosition() : Vec3{};
            o[0] = p.x, o[1] = p.y, o[2] = p.z;
          },
          [r](const float* i) {
            // Writes the whole local position, unlike the single-axis tweens, so another local
            // move on the same transform competes with the shake.
            if (r) r->localPosition({i[0], i[1], i[2]});
          },
          d, s, vibrato, randomness, snapping, fadeOut)
      .SetTarget(t);
}
#undef HS_REF_T

// Having no active scene is not treated as an error here, unlike in the creating calls; the count
// is just 0.
int Kill(const Object* target, bool complete) {
  TweenManager* m = Manager();
  return m ? m->KillTarget(target, complete) : 0;
}
int Kill(const std::string& id, bool complete) {
  TweenManager* m = Manager();
  return m ? m->KillId(id, complete) : 0;
}
// Shares the kill path, so the result is the number of tweens ended.
int Complete(const Object* target) { return Kill(target, true); }

}  // namespace hs::tween
