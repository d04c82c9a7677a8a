#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace hs {

class Transform;

// Short forms for reading and writing parts of a transform, and a few canned
// tween animations. Angles are Euler degrees.
class TransformExtend {
 public:
  using Callback = std::function<void()>;

  // Pops the uniform scale to scaleTo; with autoRevese it kills running
  // tweens, waits delayTime, goes to scaleTo in 35% of the time and back to
  // scaleFrom in the other 65%.
  static void DoScale(Transform* transform, float scaleFrom, float scaleTo, float timeAnimation,
                      float delayTime = 0, bool autoRevese = false);
  // Moves local z to `to` (and back to `from` with autoRevese, 70% / 30%).
  static void DoMoveZ(Transform* transform, float from, float to, float timeAnimation,
                      float delayTime = 0, bool autoRevese = false, Callback onDone = nullptr);
  static void DoRotateZ(Transform* transform, float to, float timeAnimation, float delayTime = 0,
                        Callback onDone = nullptr);
  static void DoShakeScreen(Transform* transform, float timeAnimation, float strength,
                            float timeDelay = 0, Callback onDone = nullptr);
  // Whole clockwise turns about z, `loop` times (-1: forever).
  static void DoRotate(Transform* transform, float timeAnimation, int loop,
                       Callback onAnimationDone = nullptr, bool resetLocal = false);
  // Local y to detalY and back, `loop` times (-1: forever).
  static void DoJump(Transform* transform, float timeAnimation, int loop, float detalY,
                     Callback onAnimationDone = nullptr, bool resetLocal = false);

  // Recycle every child through the ObjectPool, last child first.
  static Transform* ClearChild(Transform* transform);
  static Transform* RecycleChild(Transform* transform);
  static std::vector<Transform*> GetChilds(Transform* transform);

  static float GetPosX(Transform* transform);
  static float GetPosY(Transform* transform);
  static float GetPosZ(Transform* transform);
  static float GetLocalPosX(Transform* transform);
  static float GetLocalPosY(Transform* transform);
  static float GetLocalPosZ(Transform* transform);

  static void SetPosition(Transform* transform, Vec3 pos);
  static void SetPosition(Transform* transform, float x, float y, float z);
  static void SetX(Transform* transform, float x);
  static void SetY(Transform* transform, float y);
  static void SetZ(Transform* transform, float z);
  static void SetLocalPosition(Transform* transform, Vec3 pos);
  static void SetLocalPosition(Transform* transform, float x, float y, float z);
  static void SetLocalX(Transform* transform, float x);
  static void SetLocalY(Transform* transform, float y);
  static void SetLocalZ(Transform* transform, float z);
  static void AddLocalX(Transform* transform, float x);
  static void AddLocalY(Transform* transform, float y);
  static void AddLocalZ(Transform* transform, float z);

  static float GetScaleX(Transform* transform);
  static float GetScaleY(Transform* transform);
  static float GetScaleZ(Transform* transform);
  static void SetScale(Transform* transform, float scale);
  static void SetScale(Transform* transform, Vec3 scale);
  static void SetScale(Transform* transform, float x, float y, float z);
  static void SetScaleX(Transform* transform, float x);
  static void SetScaleY(Transform* transform, float y);
  static void SetScaleZ(Transform* transform, float z);

  // World Euler angles, each in [0, 360).
  static Vec3 GetRotation(Transform* transform);
  // Local Euler angles; a z above 180 comes back as z - 360.
  static Vec3 GetLocalRotation(Transform* transform);
  // World or local z angle in [0, 360).
  static float GetRotation2D(Transform* transform);
  static float GetLocalRotation2D(Transform* transform);
  static void SetRotation(Transform* transform, Vec3 rot);
  static void SetLocalRotation(Transform* transform, Vec3 rot);
  static void SetRotation2D(Transform* transform, float angle);
  static void SetLocalRotation2D(Transform* transform, float angle);

  // The layer of the object and of all its descendants.
  static void SetLayer(Transform* trans, int layer);
};

}  // namespace hs
