#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace hs {

class Texture2D;

// One textured quad of the UI, in screen pixels (origin at the bottom left).
// A null texture draws a plain colour.
struct UIQuad {
  const Texture2D* texture = nullptr;
  Vec2 corners[4];                       // bottom-left, top-left, top-right, bottom-right
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // texture coordinates; v0 is the top row
  Color color;
  bool clipped = false;
  Rect clip;  // screen pixels, when clipped
};

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this after `local`: first local, then this.
  Affine2 operator*(const Affine2& l) const {
    return {a * l.a + c * l.b, b * l.a + d * l.b,        a * l.c + c * l.d,
            b * l.c + d * l.d, a * l.tx + c * l.ty + tx, b * l.tx + d * l.ty + ty};
  }
  // The inverse applied to a point; the origin when the map is degenerate.
  Vec2 ApplyInverse(Vec2 p) const {
    float det = a * d - b * c;
    if (det == 0) return {};
    float x = p.x - tx, y = p.y - ty;
    return {(d * x - c * y) / det, (-b * x + a * y) / det};
  }
  // Position, rotation about z (degrees) and scale of a transform.
  static Affine2 FromLocal(Vec2 position, float degrees, Vec2 scale);
};

// What a graphic is drawn with: where its local space lies on the screen, the
// opacity of its opacity groups and the clipping of its masks.
struct UIDrawState {
  Affine2 toWorld;
  float alpha = 1;
  bool clipped = false;
  Rect clip;
};

using UIQuadList = std::vector<UIQuad>;

}  // namespace hs
