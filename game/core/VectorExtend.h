/*
 * Scales vectors axis by axis: {1, 2, 3} times {2, 0, 4} gives {2, 0, 12}.
 */
#pragma once
#include "engine/core/Math.h"

namespace hs {

// Component-wise products.
class VectorExtend {
 public:
  static Vec3 Multi(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vec2 Multi(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vec3 Multi(Vec3 a, float x, float y, float z) { return {a.x * x, a.y * y, a.z * z}; }
};

}  // namespace hs
