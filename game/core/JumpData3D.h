#pragma once
#include "engine/core/Math.h"

namespace hs {

// A ballistic jump with gravity and take-off velocity per axis.
struct JumpData3D {
  Vec3 gravity;
  Vec3 initialVelocity;
  JumpData3D() = default;
  JumpData3D(Vec3 g, Vec3 u) : gravity(g), initialVelocity(u) {}
};

}  // namespace hs
