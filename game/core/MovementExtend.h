#pragma once
#include "engine/core/Math.h"
#include "game/core/JumpData.h"
#include "game/core/JumpData3D.h"

namespace hs {

class MovementExtend {
 public:
  // One axis: apex `h` above the start, landing at height `p`, whole flight `t`.
  static JumpData CalculateJumpData(float h, float p, float t);
  // From `start` to `end` in `t` seconds, bending by `offset` per axis.
  static JumpData3D CalculateJumpData(Vec3 start, Vec3 end, Vec3 offset, float t);
  // Derivative of the quadratic curve through p0, p1, p2 at t (clamped to 0..1).
  static Vec3 CalculateQuadraticVelocity(float t, Vec3 p0, Vec3 p1, Vec3 p2);
};

}  // namespace hs
