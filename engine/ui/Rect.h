/*
 * Holds the plain value types for rectangles and margins. A Rect stores its minimum corner and
 * size, and the maximum edges are derived from them, so the tests below assume width and height
 * are not negative.
 */
#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace hs {

// An axis-aligned rectangle: position is the minimum corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  // Does not sort its arguments; a maximum below the minimum gives a negative size.
  static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 position() const { return {x, y}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // The minimum edges are inside and the maximum edges outside, so a point on the border between
  // two adjoining rectangles belongs to just one.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  // Strict comparisons: rectangles that merely touch do not overlap.
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
  }
  // The common part; empty (zero size) when they do not overlap.
  static Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Keeps the size from going negative: 0..10 against 20..30 gives x0 = 20 and x1 = 10, raised
    // to 20, so the width is 0.
    if (x1 < x0) x1 = x0;
    if (y1 < y0) y1 = y0;
    return MinMax(x0, y0, x1, y1);
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Inner margins of a layout, in canvas units.
struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  constexpr int horizontal() const { return left + right; }
  constexpr int vertical() const { return top + bottom; }
  constexpr bool operator==(const RectOffset&) const = default;
};

}  // namespace hs
