/*
 * Places a sprite in the world as a quad and hands it to the backend in pixels. The size and the
 * pivot give four transformed corners, and the bounds, the hit test and the drawing build on those
 * same corners, so picking and drawing agree. Drawing culls in world units, then may exchange
 * vector art for an image rasterised at the shown size, and only after that reads texture
 * coordinates. The outcome is one quad, or up to nine when a border keeps its size.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/VectorArt.h"

namespace hs {

void SpriteRenderer::spriteSource(std::string source) {
  // A source that gave no sprite is tried again when it is set again; one that loaded is left
  // alone.
  if (source == source_ && (sprite_ || source.empty())) return;
  source_ = std::move(source);
  // Vector art is rasterised when drawn (Draw), at the size it shows.
  sprite_ = SpriteCache::GetShape(source_);
  vector_ = SpriteCache::IsDrawnBySize(source_);
  // Drops the step reached by the former source, so the next Draw compares its own step against 0.
  vectorStep_ = 0;
}

void SpriteRenderer::sprite(std::shared_ptr<Sprite> s) {
  sprite_ = std::move(s);
  // With the source cleared, setting the old string again loads it instead of returning early.
  source_.clear();
  vector_ = false;
}

Vec2 SpriteRenderer::size() const {
  if (height_ > 0) {
    // Height 2 without a width and an aspect of 1.5 gives 3 by 2.
    float w = width_ > 0 ? width_ : height_ * (sprite_ ? sprite_->aspect() : 1.f);
    return {w, height_};
  }
  if (sprite_)
    return {sprite_->width / sprite_->pixelsPerUnit, sprite_->height / sprite_->pixelsPerUnit};
  return {width_ > 0 ? width_ : 1.f, 1.f};
}

void SpriteRenderer::WorldCorners(Vec2 out[4]) const {
  Vec2 s = size();
  Vec2 pivot = sprite_ ? sprite_->pivot : Vec2{0.5f, 0.5f};
  // The pivot becomes the local origin: a 2 by 1 sprite with pivot (0.5, 0.5) spans -1..1 and
  // -0.5..0.5.
  float x0 = -pivot.x * s.x, x1 = (1 - pivot.x) * s.x;
  float y0 = -pivot.y * s.y, y1 = (1 - pivot.y) * s.y;
  const Vec2 local[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
  Transform* t = transform();
  for (int i = 0; i < 4; ++i) out[i] = t ? t->TransformPoint(Vec3(local[i])).xy() : local[i];
}

void SpriteRenderer::WorldBounds(Vec2& min, Vec2& max) const {
  Vec2 c[4];
  WorldCorners(c);
  min = max = c[0];
  for (int i = 1; i < 4; ++i) {
    min = {std::min(min.x, c[i].x), std::min(min.y, c[i].y)};
    max = {std::max(max.x, c[i].x), std::max(max.y, c[i].y)};
  }
}

bool SpriteRenderer::ContainsWorldPoint(Vec2 p) const {
  Vec2 c[4];
  WorldCorners(c);
  // Inside a convex quad: the same side of every edge.
  int sign = 0;
  for (int i = 0; i < 4; ++i) {
    Vec2 a = c[i], b = c[(i + 1) % 4];
    float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
    // A point on an edge's line decides nothing, so the border counts as inside. The first other
    // edge sets the expected sign, which accepts both windings; a mirroring scale reverses them.
    if (s == 0) continue;
    if (sign == 0) sign = s;
    if (s != sign) return false;
  }
  return true;
}

void SpriteRenderer::Draw(RenderContext& ctx) {
  if (!sprite_ || !sprite_->texture || color_.a <= 0) return;
  Vec2 corners[4];
  WorldCorners(corners);
  Vec2 lo = ctx.view.worldMin(), hi = ctx.view.worldMax();
  Vec2 mn = corners[0], mx = corners[0];
  for (int i = 0; i < 4; ++i) {
    mn = {std::min(mn.x, corners[i].x), std::min(mn.y, corners[i].y)};
    mx = {std::max(mx.x, corners[i].x), std::max(mx.y, corners[i].y)};
    corners[i] = ctx.view.WorldToPixel(corners[i]);
  }
  // Tested before rasterising, so vector art out of view costs no new image.
  if (mx.x < lo.x || mn.x > hi.x || mx.y < lo.y || mn.y > hi.y) return;
  if (vector_) {
    // Drawn at the size it shows: the longer on-screen edge, in pixels.
    float px = std::max((corners[1] - corners[0]).Length(), (corners[3] - corners[0]).Length());
    int step = VectorArt::Step(px);
    if (step != vectorStep_) {
      // If no image comes back the former one stays, and the step is stored anyway, so the attempt
      // waits for the next change of step.
      if (auto s = SpriteCache::GetDrawn(source_, px)) sprite_ = std::move(s);
      vectorStep_ = step;
    }
  }
  float u0 = sprite_->u0(), v0 = sprite_->v0(), u1 = sprite_->u1(), v1 = sprite_->v1();
  // Bound after the exchange above, which may release the sprite held until then.
  const Sprite& sp = *sprite_;
  bool sliced = drawMode_ == SpriteDrawMode::Sliced &&
                sp.borderLeft + sp.borderRight + sp.borderTop + sp.borderBottom > 0;
  if (!sliced) {
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    ctx.backend.DrawQuad(sp.texture.get(), corners, u0, v0, u1, v1, color_);
    return;
  }
  // Nine cells: the border keeps its world size (pixels / pixels per unit),
  // shrunk evenly when the quad is smaller than both borders.
  Vec2 s = size();
  float bl = sp.borderLeft / sp.pixelsPerUnit, br = sp.borderRight / sp.pixelsPerUnit;
  float bb = sp.borderBottom / sp.pixelsPerUnit, bt = sp.borderTop / sp.pixelsPerUnit;
  if (bl + br > s.x && bl + br > 0) {
    // Borders of 1 unit each on a quad 1 unit wide give k = 0.5, so both become 0.5 and fx is 0,
    // 0.5, 0.5, 1: the middle column is empty and skipped below.
    float k = s.x / (bl + br);
    bl *= k;
    br *= k;
  }
  if (bb + bt > s.y && bb + bt > 0) {
    float k = s.y / (bb + bt);
    bb *= k;
    bt *= k;
  }
  const float tw = static_cast<float>(sp.texture->width()),
              th = static_cast<float>(sp.texture->height());
  const float fx[4] = {0, bl / s.x, 1 - br / s.x, 1};
  const float fy[4] = {0, bb / s.y, 1 - bt / s.y, 1};  // from the bottom
  const float us[4] = {u0, u0 + sp.borderLeft / tw, u1 - sp.borderRight / tw, u1};
  // Runs from the bottom like fy; v1 is the image's bottom edge, hence the reversed order.
  const float vs[4] = {v1, v1 - sp.borderBottom / th, v0 + sp.borderTop / th, v0};
  // corners: bottom-left, top-left, top-right, bottom-right (already in pixels).
  Vec2 origin = corners[0], ax = corners[3] - corners[0], ay = corners[1] - corners[0];
  Vec2 grid[4][4];  // [row from the bottom][column]
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) {
      float px = flipX_ ? 1 - fx[i] : fx[i], py = flipY_ ? 1 - fy[j] : fy[j];
      grid[j][i] = origin + ax * px + ay * py;
    }
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (fx[i + 1] <= fx[i] || fy[j + 1] <= fy[j]) continue;  // an empty cell
      // Flips mirror the grid, so cell corners swap sides with it.
      int l = flipX_ ? i + 1 : i, r = flipX_ ? i : i + 1;
      int b = flipY_ ? j + 1 : j, t = flipY_ ? j : j + 1;
      const Vec2 cell[4] = {grid[b][l], grid[t][l], grid[t][r], grid[b][r]};
      float cu0 = flipX_ ? us[i + 1] : us[i], cu1 = flipX_ ? us[i] : us[i + 1];
      float cvTop = flipY_ ? vs[j] : vs[j + 1], cvBottom = flipY_ ? vs[j + 1] : vs[j];
      ctx.backend.DrawQuad(sp.texture.get(), cell, cu0, cvTop, cu1, cvBottom, color_);
    }
}

}  // namespace hs
