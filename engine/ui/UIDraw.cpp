/*
 * Builds an affine map that scales, then rotates, then moves, skipping trigonometry at zero
 * degrees.
 */
#include "engine/ui/UIDraw.h"

#include <cmath>

namespace hs {

Affine2 Affine2::FromLocal(Vec2 p, float degrees, Vec2 s) {
  if (degrees == 0) return {s.x, 0, 0, s.y, p.x, p.y};
  float r = degrees * kDeg2Rad;
  float co = std::cos(r), si = std::sin(r);
  return {co * s.x, si * s.x, -si * s.y, co * s.y, p.x, p.y};
}

}  // namespace hs
