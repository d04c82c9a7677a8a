#pragma once
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace hs {

// Simple stretches the whole sprite over the quad; Sliced keeps the sprite's
// 9-slice border (shape:roundrect's corners) at its own size and stretches
// the middle. Sliced applies only to sprites that have a border.
enum class SpriteDrawMode { Simple = 0, Sliced = 1 };

// Draws a sprite centred on its pivot at the transform. In files:
//   { "type": "SpriteRenderer", "sprite": "emoji:🍎", "size": 2.0, "order": 10,
//     "color": [1, 1, 1, 0.5], "flipX": true, "sortingLayer": "Foreground",
//     "maskInteraction": "VisibleInsideMask" }
// "size" is the height in world units (the width follows the sprite's shape)
// or [width, height]; without a size the sprite's own size (pixels / pixels
// per unit) is used. Transform scale and rotation apply on top. "drawMode"
// is "Sliced" (the default) or "Simple".
class SpriteRenderer : public Renderer {
  HS_COMPONENT(SpriteRenderer)

 public:
  // The sprite source string ("emoji:🍎", "shape:circle"...); setting it loads
  // the sprite through SpriteCache.
  const std::string& spriteSource() const { return source_; }
  void spriteSource(std::string source);
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void sprite(std::shared_ptr<Sprite> s);

  Color color() const { return color_; }
  void color(Color c) { color_ = c; }
  bool flipX() const { return flipX_; }
  void flipX(bool v) { flipX_ = v; }
  bool flipY() const { return flipY_; }
  void flipY(bool v) { flipY_ = v; }
  SpriteDrawMode drawMode() const { return drawMode_; }
  void drawMode(SpriteDrawMode m) { drawMode_ = m; }

  // World size before the transform's scale. Height only: width follows the sprite.
  void size(float height) {
    height_ = height;
    width_ = 0;
  }
  void size(Vec2 widthHeight) {
    width_ = widthHeight.x;
    height_ = widthHeight.y;
  }
  // The size used for drawing (before scale).
  Vec2 size() const;

  // The four world corners (bottom-left, top-left, top-right, bottom-right).
  void WorldCorners(Vec2 out[4]) const;
  // Axis-aligned world bounds: min and max corner.
  void WorldBounds(Vec2& min, Vec2& max) const;
  // Whether a world point lies on the drawn quad.
  bool ContainsWorldPoint(Vec2 p) const;

  void Draw(RenderContext& ctx) override;

 private:
  std::string source_;
  std::shared_ptr<Sprite> sprite_;
  // Vector art is re-rasterised when its drawn height crosses a step.
  bool vector_ = false;
  int vectorStep_ = 0;
  Color color_ = Color::White();
  bool flipX_ = false, flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Sliced;
  float width_ = 0, height_ = 0;
};

}  // namespace hs
