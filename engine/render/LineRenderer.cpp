/*
 * Turns a list of points into triangles for one DrawTriangles call. Draw first converts the points
 * to output pixels, then measures the length along them, which sets the width and colour at each
 * point. Every segment long enough to have a direction becomes a quad, and round joins add a disc
 * at the points to fill corners and cap the ends.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"

namespace hs {

void LineRenderer::positionCount(int n) {
  // A negative count would become a huge size in the cast below.
  n = std::max(0, n);
  Vec3 fill = positions_.empty() ? Vec3{} : positions_.back();
  positions_.resize(static_cast<size_t>(n), fill);
}

void LineRenderer::SetPosition(int index, Vec3 p) {
  if (index < 0 || index >= positionCount()) return;
  positions_[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return positions_[static_cast<size_t>(index)];
}

Vec2 LineRenderer::WorldPoint(int index) const {
  // An index out of range yields the zero point, which in local space still ends up at the
  // object's own position.
  Vec3 p = GetPosition(index);
  if (useWorldSpace_ || !transform()) return p.xy();
  return transform()->TransformPoint(p).xy();
}

namespace {
// Unit circles of 8 to 32 steps, worked out once.
const std::vector<Vec2>& UnitCircle(int n) {
  // Indexed by step count; entries 0 to 7 stay empty, so callers must pass 8 to 32.
  static const auto table = [] {
    std::vector<std::vector<Vec2>> t(33);
    for (int k = 8; k <= 32; ++k)
      for (int i = 0; i < k; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(k);
        t[static_cast<size_t>(k)].push_back({std::cos(a), std::sin(a)});
      }
    return t;
  }();
  return table[static_cast<size_t>(n)];
}

void AddDisc(std::vector<RenderVertex>& v, std::vector<int>& idx, Vec2 c, float r, Color col) {
  // The radius is in pixels: 10 gives 15 steps, while 4 is raised to 8 and 30 is cut to 32.
  int n = std::clamp(static_cast<int>(r * 1.5f), 8, 32);
  int center = static_cast<int>(v.size());
  v.push_back({c, col, {}});
  for (const Vec2& u : UnitCircle(n)) v.push_back({{c.x + u.x * r, c.y + u.y * r}, col, {}});
  for (int i = 0; i < n; ++i) {
    idx.push_back(center);
    idx.push_back(center + 1 + i);
    // The modulo joins the last rim vertex back to the first, closing the fan.
    idx.push_back(center + 1 + (i + 1) % n);
  }
}
}  // namespace

void LineRenderer::Draw(RenderContext& ctx) {
  int n = positionCount();
  if (n == 0) return;
  std::vector<Vec2> p(static_cast<size_t>(n));
  if (useWorldSpace_ || !transform()) {
    for (int i = 0; i < n; ++i)
      p[i] = ctx.view.WorldToPixel(positions_[static_cast<size_t>(i)].xy());
  } else {
    // The object's transform is affine: three points give it, instead of a
    // walk up the parents for every position.
    const Transform* t = transform();
    Vec3 o = t->TransformPoint({0, 0, 0});
    Vec3 ex = t->TransformPoint({1, 0, 0}) - o, ey = t->TransformPoint({0, 1, 0}) - o,
         ez = t->TransformPoint({0, 0, 1}) - o;
    for (int i = 0; i < n; ++i) {
      const Vec3& q = positions_[static_cast<size_t>(i)];
      // For an object at x = 2 scaled by 3, o.x is 2 and ex.x is 3, so local x = 1 lands at 5.
      Vec3 w = o + ex * q.x + ey * q.y + ez * q.z;
      p[i] = ctx.view.WorldToPixel(w.xy());
    }
  }
  // Repeating the first point makes the closing side an ordinary segment that counts in the
  // length; with two points it would only retrace the line.
  if (loop_ && n > 2) p.push_back(p.front());
  const int m = static_cast<int>(p.size());
  // Width and colour follow the length along the line.
  std::vector<float> along(static_cast<size_t>(m), 0);
  // Points at 0, 30 and 40 pixels put the middle one at t = 0.75, so a width going from 1 to 0 is
  // 0.25 there.
  for (int i = 1; i < m; ++i) along[i] = along[i - 1] + Vec2::Distance(p[i - 1], p[i]);
  float total = along.back();
  const float k = ctx.view.pixelsPerUnit() * widthMultiplier_;
  auto widthAt = [&](int i) {
    // When all points coincide the total is 0, and t stays 0 instead of dividing by it.
    float t = total > 0 ? along[i] / total : 0;
    return std::max(0.f, Lerp(startWidth_, endWidth_, t)) * k;
  };
  auto colorAt = [&](int i) {
    float t = total > 0 ? along[i] / total : 0;
    return Color::Lerp(startColor_, endColor_, t);
  };
  std::vector<RenderVertex> v;
  std::vector<int> idx;
  v.reserve(static_cast<size_t>(m) * 4);
  for (int i = 0; i + 1 < m; ++i) {
    Vec2 a = p[i], b = p[i + 1];
    Vec2 d = b - a;
    float len = d.Length();
    // Coinciding points have no direction, and dividing by their distance would spoil the normal.
    if (len < 1e-4f) continue;
    Vec2 nrm{-d.y / len, d.x / len};
    float wa = widthAt(i) * 0.5f, wb = widthAt(i + 1) * 0.5f;
    Color ca = colorAt(i), cb = colorAt(i + 1);
    int base = static_cast<int>(v.size());
    v.push_back({a + nrm * wa, ca, {}});
    v.push_back({a - nrm * wa, ca, {}});
    v.push_back({b - nrm * wb, cb, {}});
    v.push_back({b + nrm * wb, cb, {}});
    for (int q : {0, 1, 2, 0, 2, 3}) idx.push_back(base + q);
  }
  if (roundJoins_) {
    for (int i = 0; i < m; ++i) {
      // The closing point repeats the first, which has its disc already; a second would cover it
      // in the end colour.
      if (loop_ && i == m - 1 && n > 2) break;
      float w = widthAt(i) * 0.5f;
      // Lines up to 1.5 pixels wide go without discs.
      if (w > 0.75f) AddDisc(v, idx, p[i], w, colorAt(i));
    }
  }
  if (v.empty()) return;
  ctx.backend.DrawTriangles(nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                            static_cast<int>(idx.size()));
}

}  // namespace hs
