#pragma once

namespace hs {

// Where content sits inside a rectangle (texts, layout children).
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

// 0, 0.5 or 1 from the left along x, and from the top along y.
inline float AnchorAlongAxis(TextAnchor a, int axis) {
  int v = static_cast<int>(a);
  return axis == 0 ? (v % 3) * 0.5f : (v / 3) * 0.5f;
}

}  // namespace hs
