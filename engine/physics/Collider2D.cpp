/*
 * Turns each collider's local settings into a world-space shape and answers point and bounds
 * questions about it. OverlapPoint and Bounds both start from the virtual WorldShape, which runs
 * the local corners or centre through the transform on every call, so the answers follow the
 * object as it moves. Circles are tested by distance, boxes and polygons by counting edge
 * crossings.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace hs {
namespace {

// Crossing test; points on an edge count as inside.
bool InsidePolygon(const std::vector<Vec2>& poly, Vec2 p) {
  size_t n = poly.size();
  if (n < 3) return false;
  bool inside = false;
  constexpr float kEdge = 1e-5f;
  // j trails i and starts at the last corner, so the closing edge is tested without repeating the
  // first point.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    Vec2 a = poly[j], b = poly[i];
    // On the segment?
    Vec2 ab = b - a, ap = p - a;
    float cross = ab.x * ap.y - ab.y * ap.x;
    float len = ab.Length();
    // cross / len is the distance from p to the edge's line, so kEdge means the same for long and
    // short edges. Duplicate corners give len 0 and are skipped.
    if (len > 0 && std::fabs(cross) / len <= kEdge) {
      float t = Vec2::Dot(ap, ab) / (len * len);
      if (t >= 0 && t <= 1) return true;
    }
    // A corner level with p falls on one side only, so two edges sharing it are not both
    // miscounted. Horizontal edges fail the test, which keeps the division below off zero.
    if ((a.y > p.y) != (b.y > p.y)) {
      float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (p.x < x) inside = !inside;
    }
  }
  return inside;
}

}  // namespace

bool Collider2D::OverlapPoint(Vec2 p) const {
  WorldShape2D s = WorldShape();
  if (s.circle) {
    Vec2 d = p - s.center;
    // The slack keeps rim points inside despite rounding.
    return Vec2::Dot(d, d) <= s.radius * s.radius * (1 + 1e-6f) + 1e-10f;
  }
  return InsidePolygon(s.points, p);
}

void Collider2D::Bounds(Vec2& min, Vec2& max) const {
  WorldShape2D s = WorldShape();
  if (s.circle) {
    min = s.center - Vec2{s.radius, s.radius};
    max = s.center + Vec2{s.radius, s.radius};
    return;
  }
  if (s.points.empty()) {
    min = max = transform() ? transform()->position().xy() : Vec2{};
    return;
  }
  min = max = s.points[0];
  for (Vec2 q : s.points) {
    min = {std::min(min.x, q.x), std::min(min.y, q.y)};
    max = {std::max(max.x, q.x), std::max(max.y, q.y)};
  }
}

WorldShape2D BoxCollider2D::WorldShape() const {
  WorldShape2D s;
  Vec2 h = size_ * 0.5f;
  Vec2 o = offset();
  const Vec2 corners[4] = {{o.x - h.x, o.y - h.y},
                           {o.x + h.x, o.y - h.y},
                           {o.x + h.x, o.y + h.y},
                           {o.x - h.x, o.y + h.y}};
  for (Vec2 c : corners) s.points.push_back(transform()->TransformPoint(c).xy());
  return s;
}

WorldShape2D CircleCollider2D::WorldShape() const {
  WorldShape2D s;
  s.circle = true;
  s.center = transform()->TransformPoint(offset()).xy();
  Vec3 ls = transform()->lossyScale();
  // Mirrored objects have negative scale: radius 0.5 at scale (-2, 1) gives 1.
  s.radius = radius_ * std::max(std::fabs(ls.x), std::fabs(ls.y));
  return s;
}

WorldShape2D PolygonCollider2D::WorldShape() const {
  WorldShape2D s;
  s.points.reserve(points_.size());
  for (Vec2 p : points_) s.points.push_back(transform()->TransformPoint(p + offset()).xy());
  return s;
}

}  // namespace hs
