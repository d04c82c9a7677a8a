/*
 * Averages start and end velocity over t: u=10, g=-10, t=1 gives 5.
 */
#include "game/core/JumpDataExtend.h"

namespace hs {

Vec3 JumpDataExtend::GetPositionAtTime(const JumpData3D& jumpData, float t) {
  const Vec3 u = jumpData.initialVelocity;
  const Vec3 g = jumpData.gravity;
  return (u + (u + g * t)) * t * 0.5f;
}

}  // namespace hs
