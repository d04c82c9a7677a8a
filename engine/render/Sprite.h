#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace hs {

// A picture cut from a texture: the rectangle (texture pixels, origin top
// left), the pivot (0..1 of the rectangle, origin bottom left, (0.5, 0.5) is
// the centre), pixels per world unit, and the 9-slice border in pixels.
struct Sprite {
  std::shared_ptr<Texture2D> texture;
  float x = 0, y = 0, width = 0, height = 0;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

  // The whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture,
                                        float pixelsPerUnit = 100);
  // width / height of the rectangle (1 when empty).
  float aspect() const { return height > 0 ? width / height : 1.f; }
  // Texture coordinates of the rectangle (u0, v0 top left; u1, v1 bottom right).
  float u0() const;
  float v0() const;
  float u1() const;
  float v1() const;
};

}  // namespace hs
