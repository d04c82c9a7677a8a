#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hs {

// A collider's shape in world space: a circle or a polygon (corners in order).
struct WorldShape2D {
  bool circle = false;
  Vec2 center;
  float radius = 0;
  std::vector<Vec2> points;
};

// Base of the 2D colliders: an area on the object's layer that point and ray
// queries (Physics2D) and the pointer see. The shape follows the transform.
class Collider2D : public Component {
 public:
  static constexpr const char* kTypeName = "Collider2D";
  Vec2 offset() const { return offset_; }
  void offset(Vec2 o) { offset_ = o; }
  bool isTrigger() const { return isTrigger_; }
  void isTrigger(bool t) { isTrigger_ = t; }

  // Whether the world point lies inside (edges count as inside).
  bool OverlapPoint(Vec2 worldPoint) const;
  virtual WorldShape2D WorldShape() const = 0;
  // Axis-aligned bounds in world space (min, max).
  void Bounds(Vec2& min, Vec2& max) const;

 private:
  Vec2 offset_;
  bool isTrigger_ = false;
};

class BoxCollider2D final : public Collider2D {
  HS_COMPONENT(BoxCollider2D)

 public:
  Vec2 size() const { return size_; }
  void size(Vec2 s) { size_ = s; }
  WorldShape2D WorldShape() const override;

 private:
  Vec2 size_{1, 1};
};

class CircleCollider2D final : public Collider2D {
  HS_COMPONENT(CircleCollider2D)

 public:
  float radius() const { return radius_; }
  void radius(float r) { radius_ = r; }
  // Scaled by the larger of the object's world x / y scale.
  WorldShape2D WorldShape() const override;

 private:
  float radius_ = 0.5f;
};

// A closed outline in local units; concave outlines work.
class PolygonCollider2D final : public Collider2D {
  HS_COMPONENT(PolygonCollider2D)

 public:
  const std::vector<Vec2>& points() const { return points_; }
  void points(std::vector<Vec2> p) { points_ = std::move(p); }
  WorldShape2D WorldShape() const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace hs
