/*
 * Treats the mask as a circle in local space, outlined as a polygon but tested exactly for
 * containment.
 */
#include "engine/render/SpriteMask.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace hs {

std::vector<Vec2> SpriteMask::WorldOutline() const {
  std::vector<Vec2> out;
  out.reserve(segments_);
  Transform* t = transform();
  for (int i = 0; i < segments_; ++i) {
    // Stops short of a full turn, so the first point isn't repeated: 4 segments give 0, 90, 180
    // and 270 degrees.
    float a = 2 * kPi * i / segments_;
    Vec3 local{std::cos(a) * radius_, std::sin(a) * radius_, 0};
    out.push_back(t ? t->TransformPoint(local).xy() : local.xy());
  }
  return out;
}

bool SpriteMask::ContainsWorldPoint(Vec2 p) const {
  Transform* t = transform();
  Vec2 local = t ? t->InverseTransformPoint(Vec3(p)).xy() : p;
  // Squared lengths avoid a root; the edge counts as inside.
  return local.x * local.x + local.y * local.y <= radius_ * radius_;
}

}  // namespace hs
