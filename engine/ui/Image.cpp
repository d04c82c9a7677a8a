/*
 * Turns a sprite or plain colour into quads: a grid of up to nine for a bordered 9-slice,
 * otherwise at most one. sprite_ supplies size, borders and aspect, while drawn_ caches the pixels
 * of a source that is drawn by size. Populate refreshes that cache when the size step changes, and
 * both setters reset it so that the former source's pixels aren't shown. Emit carries each local
 * rectangle into world space along with the clip.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/VectorArt.h"
#include "engine/ui/RectTransform.h"

namespace hs {

void Image::sprite(std::shared_ptr<Sprite> s) {
  sprite_ = std::move(s);
  // Populate would otherwise go on fetching pixels for the old source and draw them in place of
  // this sprite.
  source_.clear();
  drawn_.reset();
  drawnStep_ = 0;
}

void Image::spriteSource(std::string source) {
  source_ = std::move(source);
  // Vector art is rasterised when drawn, at the size it is drawn at; until
  // then only its shape is needed.
  sprite_ = source_.empty() ? nullptr : SpriteCache::GetShape(source_);
  drawn_.reset();
  drawnStep_ = 0;
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite_) return;
  // The multiplier divides sprite pixels, so 2 makes a 200-pixel sprite 100 wide; zero or less
  // counts as 1.
  float k = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->width / k);
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->height / k);
}

LayoutSizes Image::LayoutInput(int axis) {
  if (!sprite_) return {0, 0, -1};
  float k = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
  // A 9-slice can stretch its middle, so it asks only for its borders: 20 + 20 with a multiplier
  // of 2 prefers 20.
  if (type == Type::Sliced) {
    float b = axis == 0 ? sprite_->borderLeft + sprite_->borderRight
                        : sprite_->borderBottom + sprite_->borderTop;
    return {0, b / k, -1};
  }
  return {0, (axis == 0 ? sprite_->width : sprite_->height) / k, -1};
}

namespace {
// Adds one quad for the local rectangle [x0,x1] x [y0,y1] with texture
// coordinates [u0,u1] x [v0 (top), v1 (bottom)].
void Emit(UIQuadList& out, const Texture2D* tex, float x0, float y0, float x1, float y1, float u0,
          float vTop, float u1, float vBottom, Color c, const UIDrawState& st) {
  // Drops empty pieces, such as the slices of a side without a border.
  if (x1 <= x0 || y1 <= y0) return;
  UIQuad q;
  q.texture = tex;
  q.corners[0] = st.toWorld.Apply({x0, y0});
  q.corners[1] = st.toWorld.Apply({x0, y1});
  q.corners[2] = st.toWorld.Apply({x1, y1});
  q.corners[3] = st.toWorld.Apply({x1, y0});
  q.u0 = u0;
  q.v0 = vTop;
  q.u1 = u1;
  q.v1 = vBottom;
  q.color = c;
  q.clipped = st.clipped;
  q.clip = st.clip;
  out.push_back(q);
}
}  // namespace

void Image::Populate(UIQuadList& out, const UIDrawState& state) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Color c = FinalColor(state);
  if (c.a <= 0) return;
  Rect r = rt->rect();
  const Sprite* s = sprite_.get();
  const Sprite* shown = s;  // whose pixels are drawn
  if (s && !source_.empty() && SpriteCache::IsDrawnBySize(source_)) {
    // The longer side on screen, in pixels; a 9-slice keeps its own pixels
    // (its border is counted in them).
    float scale = std::sqrt(state.toWorld.a * state.toWorld.a + state.toWorld.b * state.toWorld.b);
    int step = type == Type::Sliced ? -1 : VectorArt::Step(std::max(r.width, r.height) * scale);
    // Sizes within one step share the same pixels, so a slowly growing image isn't fetched on each
    // draw. A fetch that returned nothing leaves drawn_ null and is tried again next time.
    if (step != drawnStep_ || !drawn_) {
      drawn_ = step < 0 ? SpriteCache::Get(source_)
                        : SpriteCache::GetDrawn(source_, std::max(r.width, r.height) * scale);
      drawnStep_ = step;
    }
    // Only pixels and texture coordinates switch to the drawn sprite; borders and aspect still
    // come from s.
    if (drawn_ && drawn_->texture) shown = drawn_.get();
  }
  // With no sprite the texture is null and the coordinates span 0 to 1, leaving a quad of plain
  // colour.
  const Texture2D* tex = shown ? shown->texture.get() : nullptr;
  float u0 = shown ? shown->u0() : 0, v0 = shown ? shown->v0() : 0;
  float u1 = shown ? shown->u1() : 1, v1 = shown ? shown->v1() : 1;

  // A sliced image without borders falls through and is drawn as one stretched quad.
  if (type == Type::Sliced && s &&
      (s->borderLeft > 0 || s->borderRight > 0 || s->borderTop > 0 || s->borderBottom > 0)) {
    float k = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
    float bl = s->borderLeft / k, br = s->borderRight / k;
    float bb = s->borderBottom / k, bt = s->borderTop / k;
    // Borders larger than the rectangle shrink together.
    if (bl + br > r.width && bl + br > 0) {
      // Borders of 60 + 60 in a width of 90 are scaled by 0.75 to 45 each, leaving a middle of
      // zero width that Emit skips.
      float f = r.width / (bl + br);
      bl *= f, br *= f;
    }
    if (bb + bt > r.height && bb + bt > 0) {
      float f = r.height / (bb + bt);
      bb *= f, bt *= f;
    }
    float xs[4] = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
    float du = (u1 - u0) / std::max(1.f, s->width), dv = (v1 - v0) / std::max(1.f, s->height);
    // Uses the sprite's own border sizes, not the scaled bl and br, so a shrunken border still
    // shows its whole strip of texture.
    float us[4] = {u0, u0 + s->borderLeft * du, u1 - s->borderRight * du, u1};
    // v runs from the top of the sprite down.
    float vs[4] = {v1, v1 - s->borderBottom * dv, v0 + s->borderTop * dv, v0};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i)
        Emit(out, tex, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j + 1], us[i + 1], vs[j], c,
             state);
    return;
  }

  float x0 = r.xMin(), x1 = r.xMax(), y0 = r.yMin(), y1 = r.yMax();
  if (preserveAspect && s && s->width > 0 && s->height > 0 && r.width > 0 && r.height > 0) {
    float aspect = s->width / s->height;
    // A rectangle wider than the sprite's shape limits by height: a square sprite in 400 x 100 is
    // drawn 100 x 100, centred across.
    if (r.width / r.height > aspect) {
      float w = r.height * aspect;
      x0 = r.center().x - w * 0.5f, x1 = x0 + w;
    } else {
      float h = r.width / aspect;
      y0 = r.center().y - h * 0.5f, y1 = y0 + h;
    }
  }
  if (type == Type::Filled) {
    float f = fillAmount_;
    if (f <= 0) return;
    if (fillMethod == FillMethod::Horizontal) {
      // Position and texture coordinates are cut by the same fraction, so the picture is uncovered
      // rather than squeezed. Origin 0 keeps the left edge, any other value the right.
      float w = (x1 - x0) * f, du = (u1 - u0) * f;
      if (fillOrigin == 0) {
        x1 = x0 + w;
        u1 = u0 + du;
      } else {
        x0 = x1 - w;
        u0 = u1 - du;
      }
    } else {
      float h = (y1 - y0) * f, dv = (v1 - v0) * f;
      if (fillOrigin == 0) {
        y1 = y0 + h;
        // v grows downwards, so keeping the bottom edge means moving the top coordinate: a quarter
        // fill of 0 to 1 shows 0.75 to 1.
        v0 = v1 - dv;
      } else {
        y0 = y1 - h;
        v1 = v0 + dv;
      }
    }
  }
  Emit(out, tex, x0, y0, x1, y1, u0, v0, u1, v1, c, state);
}

// Answers false whenever full cover isn't certain, because a wrong true would lose graphics drawn
// beneath this one.
bool Image::Hides(const Rect& screen, const UIDrawState& state) const {
  // Only a plain colour is surely opaque everywhere; a sprite may hold
  // transparent pixels.
  if (sprite_ || !source_.empty() || (type == Type::Filled && fillAmount_ < 1)) return false;
  if (FinalColor(state).a < 1) return false;
  const Affine2& m = state.toWorld;
  // Under rotation or skew the bounding box computed below would be larger than the area really
  // painted.
  if (m.b != 0 || m.c != 0) return false;
  RectTransform* rt = rectTransform();
  if (!rt) return false;
  Rect r = rt->rect();
  // A negative scale swaps the corners, so minimum and maximum are taken again after the
  // transform.
  Vec2 a = m.Apply(r.min()), b = m.Apply(r.max());
  Rect drawn =
      Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
  // Pixels outside the clip aren't painted, so only the clipped part counts as cover.
  if (state.clipped) drawn = Rect::Intersect(drawn, state.clip);
  return drawn.xMin() <= screen.xMin() && drawn.yMin() <= screen.yMin() &&
         drawn.xMax() >= screen.xMax() && drawn.yMax() >= screen.yMax();
}

}  // namespace hs
