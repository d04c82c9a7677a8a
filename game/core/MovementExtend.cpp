#include "game/core/MovementExtend.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace hs {

JumpData MovementExtend::CalculateJumpData(float h, float p, float t) {
  // No jump fits a zero or negative apex, a landing above the apex or no time
  // at all; the formulas would give NaN or infinity to whoever moves with them.
  if (!(h > 0) || !(t > 0) || !(p <= h) || !std::isfinite(h) || !std::isfinite(p) ||
      !std::isfinite(t)) {
    Log::Warning("[MovementExtend] CalculateJumpData: no jump to a height of " + std::to_string(h) +
                 " landing at " + std::to_string(p) + " in " + std::to_string(t) +
                 " s; standing still");
    return JumpData(0, 0);
  }
  const float t1 = t / (1 + std::sqrt((h - p) / h));  // rise time
  const float g = -2 * h / (t1 * t1);
  const float u = std::sqrt(-2 * h * g);
  return JumpData(g, u);
}

namespace {
// One sideways axis: no offset moves at a constant speed.
void SideAxis(float delta, float o, float t, float& g, float& u) {
  if (o == 0) {
    g = 0;
    u = delta / t;
    return;
  }
  const float t1 = t / (1 + std::sqrt(std::fabs((delta - o) / o)));
  g = -2 * o / (t1 * t1);
  u = (o > 0 ? 1.f : -1.f) * std::sqrt(std::fabs(-2 * o * g));
}
}  // namespace

JumpData3D MovementExtend::CalculateJumpData(Vec3 start, Vec3 end, Vec3 offset, float t) {
  Vec3 g, u;
  if (!(t > 0) || !std::isfinite(t)) {
    Log::Warning("[MovementExtend] CalculateJumpData: a jump needs some time (" +
                 std::to_string(t) + " s); standing still");
    return JumpData3D(g, u);
  }
  g.y = -2 * (start.y + offset.y) / (t * t);
  u.y = (end.y - start.y - 0.5f * g.y * t * t) / t;
  SideAxis(end.x - start.x, offset.x, t, g.x, u.x);
  SideAxis(end.z - start.z, offset.z, t, g.z, u.z);
  return JumpData3D(g, u);
}

Vec3 MovementExtend::CalculateQuadraticVelocity(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
  t = Clamp01(t);
  return (p1 - p0) * (2 * (1 - t)) + (p2 - p1) * (2 * t);
}

}  // namespace hs
