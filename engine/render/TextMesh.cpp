/*
 * Shows a block of text as one textured quad. Setters that alter the rasterised image mark it
 * stale, and the next call that needs the texture renders it once and keeps it, null included. One
 * line height in pixels stands for characterSize world units, for wrapping and for the block's
 * size.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"

namespace hs {

void TextMesh::text(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  dirty_ = true;
}

void TextMesh::fontSize(int s) {
  s = std::clamp(s, 4, 512);
  if (s == fontSize_) return;
  fontSize_ = s;
  dirty_ = true;
}

void TextMesh::color(Color c) {
  // Letters carry the colour in the texture (emoji keep theirs); alpha is
  // applied when drawing.
  if (c.r != color_.r || c.g != color_.g || c.b != color_.b) dirty_ = true;
  color_ = c;
}

void TextMesh::alignment(TextAlignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  dirty_ = true;
}

void TextMesh::wrapWidth(float w) {
  // Clamped before comparing, so a repeated negative width does not force a new rendering.
  w = std::max(0.f, w);
  if (w == wrapWidth_) return;
  wrapWidth_ = w;
  dirty_ = true;
}

const std::shared_ptr<Texture2D>& TextMesh::texture() {
  if (dirty_) {
    dirty_ = false;
    TextStyle style;
    style.size = fontSize_;
    style.color = {color_.r, color_.g, color_.b, 1};
    style.alignment = alignment_;
    float line = static_cast<float>(TextRasterizer::LineHeight(fontSize_));
    // World units to pixels: width 6 at characterSize 0.5 with 75-pixel lines gives 900. The
    // minimum is 1 because 0 turns wrapping off.
    style.wrapWidth =
        wrapWidth_ > 0 && characterSize_ > 0
            ? std::max(1, static_cast<int>(std::lround(wrapWidth_ / characterSize_ * line)))
            : 0;
    texture_ = TextRasterizer::Render(text_, style);
  }
  return texture_;
}

Vec2 TextMesh::size() {
  const auto& t = texture();
  if (!t) return {0, 0};
  float k = characterSize_ / static_cast<float>(TextRasterizer::LineHeight(fontSize_));
  return {t->width() * k, t->height() * k};
}

void TextMesh::Draw(RenderContext& ctx) {
  if (color_.a <= 0) return;
  const auto& t = texture();
  if (!t) return;
  // The texture is current by now, so this renders nothing again and t stays valid.
  Vec2 s = size();
  float x0 = -pivot_.x * s.x, x1 = x0 + s.x;
  float y0 = -pivot_.y * s.y, y1 = y0 + s.y;
  const Vec2 local[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
  Vec2 corners[4];
  Transform* tr = transform();
  for (int i = 0; i < 4; ++i)
    corners[i] = ctx.view.WorldToPixel(tr ? tr->TransformPoint(Vec3(local[i])).xy() : local[i]);
  ctx.backend.DrawQuad(t.get(), corners, 0, 0, 1, 1, {1, 1, 1, color_.a});
}

}  // namespace hs
