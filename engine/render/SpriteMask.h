#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hs {

// A circular window (the magnifier's lens): renderers with mask interaction
// VisibleInsideMask show only inside it, VisibleOutsideMask only outside.
// The circle has `radius` world units at the transform, scaled and rotated
// with it (an ellipse under uneven scale). The mask itself is not drawn.
// With several active masks, "inside" is inside any of them and "outside" is
// outside all of them.
class SpriteMask : public Component {
  HS_COMPONENT(SpriteMask)

 public:
  float radius() const { return radius_; }
  void radius(float r) { radius_ = r > 0 ? r : 0; }
  int segments() const { return segments_; }
  void segments(int n) { segments_ = n < 8 ? 8 : n; }

  // The outline in world units, counter-clockwise, `segments` points.
  std::vector<Vec2> WorldOutline() const;
  bool ContainsWorldPoint(Vec2 p) const;

 private:
  float radius_ = 0.5f;
  int segments_ = 64;
};

}  // namespace hs
