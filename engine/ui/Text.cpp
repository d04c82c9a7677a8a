/*
 * Turns a string into one textured quad and tells layouts how much room it would like. Text is
 * measured and rasterised in whole screen pixels, and the results are divided by the scale to get
 * back to canvas units. For drawing, Populate narrows the rectangle through clearRect, picks a
 * pixel size with FitSize or ShrinkSize, renders a texture and places it. Measurements, chosen
 * sizes and the texture are each kept with the inputs they came from and redone only when those
 * differ, so a new input that affects a result must join its comparison.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextCase.h"

namespace hs {

// The stored text keeps its case; the caches compare this converted string, so flipping uppercase
// makes them miss.
std::string Text::displayText() const { return uppercase ? ToUpperUtf8(text_) : text_; }

namespace {
// Relies on the anchors being numbered in rows of three: the remainder is the column and the
// quotient the row. Value 5 gives column 2 (right) and row 1 (middle).
TextAlignment Horizontal(TextAnchor a) {
  switch (static_cast<int>(a) % 3) {
    case 1:
      return TextAlignment::Center;
    case 2:
      return TextAlignment::Right;
    default:
      return TextAlignment::Left;
  }
}
// Rounds to the nearest pixel but never below 1: 14 units at scale 1.5 give 21, and 0.2 units at
// scale 1 give 1.
int Pixels(float units, float scale) {
  return std::max(1, static_cast<int>(std::lround(units * scale)));
}
}  // namespace

float Text::PixelScale() const {
  Canvas* c = canvas();
  return c ? c->rootCanvas()->scaleFactor() : 1.f;
}

float Text::preferredWidth() {
  std::string shown = displayText();
  if (shown.empty()) return 0;
  float scale = PixelScale();
  int px = Pixels(static_cast<float>(fontSize_), scale);
  Measure& m = unwrapped_;
  if (!m.valid || m.text != shown || m.pixelSize != px || m.lineSpacing != lineSpacing ||
      m.font != font) {
    TextStyle st;
    st.size = px;
    st.lineSpacing = lineSpacing;
    st.face = font;
    TextSize s = TextRasterizer::Measure(shown, st);
    m = {shown, px, 0, lineSpacing, font, s.width / scale, s.height / scale, true};
  }
  return m.w;
}

// Reads the rectangle's current width when wrapping, so the width has to be laid out before the
// height is asked for.
float Text::preferredHeight() {
  std::string shown = displayText();
  if (shown.empty()) return 0;
  float scale = PixelScale();
  int px = Pixels(static_cast<float>(fontSize_), scale);
  RectTransform* rt = rectTransform();
  // 0 stands for no wrapping, so a very narrow box is held at 1 pixel. Rounding down keeps lines
  // inside the box: 33.3 units at scale 2 wrap at 66.
  int wrap = horizontalOverflow == HorizontalWrapMode::Wrap && rt
                 ? std::max(1, static_cast<int>(std::floor(rt->rect().width * scale)))
                 : 0;
  Measure& m = wrapped_;
  if (!m.valid || m.text != shown || m.pixelSize != px || m.wrap != wrap ||
      m.lineSpacing != lineSpacing || m.font != font) {
    TextStyle st;
    st.size = px;
    st.wrapWidth = wrap;
    st.lineSpacing = lineSpacing;
    st.face = font;
    TextSize s = TextRasterizer::Measure(shown, st);
    m = {shown, px, wrap, lineSpacing, font, s.width / scale, s.height / scale, true};
  }
  return m.h;
}

// The minimum is 0 and the flexible size is left as "not given"; only the preferred size depends
// on the text.
LayoutSizes Text::LayoutInput(int axis) {
  return {0, axis == 0 ? preferredWidth() : preferredHeight(), -1};
}

int Text::FitSize(const std::string& shown, float scale, float width, float height) {
  // Remember the last answer: fitting measures the text several times.
  int w = std::max(1, static_cast<int>(std::floor(width * scale)));
  int h = std::max(1, static_cast<int>(std::floor(height * scale)));
  int lo = Pixels(static_cast<float>(resizeTextMinSize), scale);
  // A maximum set below the minimum is raised to it, so the search range is never inverted.
  int hi = std::max(lo, Pixels(static_cast<float>(resizeTextMaxSize), scale));
  Fit question{shown, w, h, lo, hi, lineSpacing, font, 0};
  if (bestFit_.Answers(question)) return bestFit_.px;
  TextStyle st;
  st.lineSpacing = lineSpacing;
  st.wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap ? w : 0;
  st.alignment = Horizontal(alignment);
  st.face = font;
  int px = TextRasterizer::BestFitSize(shown, st, w, h, lo, hi);
  // A result equal to the lower limit may mean that it fits or that nothing in the range did, so
  // that size is measured to tell the two apart.
  if (px == lo && lo > 1) {
    // Not even the lower limit fits: smaller still, never out of the box.
    st.size = lo;
    TextSize t = TextRasterizer::Measure(shown, st);
    if (t.width > w || t.height > h || t.wordCut)
      px = TextRasterizer::BestFitSize(shown, st, w, h, 1, lo);
  }
  question.px = px;
  bestFit_ = std::move(question);
  return px;
}

int Text::minimumSize() const {
  if (resizeTextForBestFit) return std::min(resizeTextMinSize, resizeTextMaxSize);
  return std::max(1, static_cast<int>(std::lround(fontSize_ * kShrinkFloor)));
}

namespace {
// A rectangle in its parent's space; false when it is turned (then it is not
// beside anything in the parent's axes).
bool InParent(const RectTransform& rt, Rect* out) {
  Rect r = rt.rect();
  const Transform* t = rt.transform();
  Vec3 e = t->localEulerAnglesRaw();
  if (e.x != 0 || e.y != 0 || e.z != 0) return false;
  Vec3 p = t->localPosition(), k = t->localScale();
  // The rectangle's edges are relative to the pivot, which sits at the local position. A negative
  // scale swaps them: -50..50 at position 10 with scale -1 gives 60 and -40, hence the min and max
  // below.
  float x0 = p.x + r.xMin() * k.x, x1 = p.x + r.xMax() * k.x;
  float y0 = p.y + r.yMin() * k.y, y1 = p.y + r.yMax() * k.y;
  *out = Rect::MinMax(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
  return true;
}
}  // namespace

// Narrows the rectangle sideways to the gap between sibling images beside the text. Works in the
// parent's space, where siblings can be compared, and converts back at the end; the full rectangle
// is returned when there is nothing to compare or no gap remains.
Rect Text::clearRect() const {
  RectTransform* rt = rectTransform();
  if (!rt) return {};
  Rect r = rt->rect();
  Transform* parent = transform() ? transform()->parent() : nullptr;
  Rect own;
  if (!parent || parent->childCount() < 2 || !InParent(*rt, &own) || !(own.width > 0)) return r;
  const float cx = own.center().x;
  float left = own.xMin(), right = own.xMax();
  // The rows the text's lines take by its alignment: an icon in a corner of
  // a tall box (a lock over a level number) is not beside the text.
  const int size =
      resizeTextForBestFit ? std::max(resizeTextMinSize, resizeTextMaxSize) : fontSize_;
  // Counts only line breaks in the text itself, not lines that wrapping adds.
  const int lines = 1 + static_cast<int>(std::count(text_.begin(), text_.end(), '\n'));
  // The height ratio is the vertical scale into the parent's space: a box 40 high that covers 20
  // there halves the line height. The band never exceeds the box.
  const float band = std::min(own.height, lines * lineSpacing * TextRasterizer::LineHeight(size) *
                                              std::abs(own.height / std::max(1e-6f, r.height)));
  const int row = static_cast<int>(alignment) / 3;
  const float bandTop = row == 0   ? own.yMax()
                        : row == 1 ? own.center().y + band * 0.5f
                                   : own.yMin() + band;
  for (Transform* t : parent->children()) {
    if (t == transform() || !t->gameObject()->activeSelf()) continue;
    auto* image = t->gameObject()->GetComponent<Image>();
    // An image that is switched off or fully transparent takes no room from the text.
    if (!image || !image->enabled() || image->color().a <= 0) continue;
    RectTransform* srt = image->rectTransform();
    Rect sr;
    if (!srt || !InParent(*srt, &sr)) continue;
    float overlapY = std::min(sr.yMax(), bandTop) - std::max(sr.yMin(), bandTop - band);
    // An image counts as beside the text only if it shares at least half the height of the smaller
    // of the two. With an icon 20 high and a band of 30, an overlap of 8 is ignored.
    if (overlapY < 0.5f * std::min(sr.height, band)) continue;
    if (sr.xMax() <= left || sr.xMin() >= right) continue;
    // An image lying across the centre moves neither edge, so a background behind the text does
    // not squeeze it.
    if (sr.xMin() >= cx)
      right = std::min(right, sr.xMin());
    else if (sr.xMax() <= cx)
      left = std::max(left, sr.xMax());
  }
  // Centred text gives up the same room on both sides to keep its centre. With centre 100 and a
  // gap of 40..200, half is 60 and the gap becomes 40..160.
  if (static_cast<int>(alignment) % 3 == 1) {
    float half = std::min(cx - left, right - cx);
    left = cx - half;
    right = cx + half;
  }
  if (!(right > left)) return r;
  const float k = r.width / own.width;
  return Rect::MinMax(r.xMin() + (left - own.xMin()) * k, r.yMin(),
                      r.xMin() + (right - own.xMin()) * k, r.yMax());
}

// Finds the largest size up to fontSize that fits, by halving the range; this presumes that if a
// size fits, smaller ones do too. When even the lower limit does not fit, that limit is used and
// the text may spill.
int Text::ShrinkSize(const std::string& shown, float scale, float width, float height) {
  int w = std::max(1, static_cast<int>(std::floor(width * scale)));
  int h = std::max(1, static_cast<int>(std::floor(height * scale)));
  int hi = Pixels(static_cast<float>(fontSize_), scale);
  int lo = std::min(hi, Pixels(static_cast<float>(minimumSize()), scale));
  Fit question{shown, w, h, lo, hi, lineSpacing, font, 0};
  if (shrink_.Answers(question)) return shrink_.px;
  TextStyle st;
  st.lineSpacing = lineSpacing;
  st.wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap ? w : 0;
  st.face = font;
  // Only the sides that may not spill count.
  auto fits = [&](int size) {
    st.size = size;
    TextSize t = TextRasterizer::Measure(shown, st);
    // A word split between lines does not fit: "10" drawn as "1" over "0".
    return (horizontalOverflow == HorizontalWrapMode::Overflow || (t.width <= w && !t.wordCut)) &&
           (verticalOverflow == VerticalWrapMode::Overflow || t.height <= h);
  };
  int px = hi;
  if (!fits(hi)) {
    if (!fits(lo)) {
      px = lo;
    } else {
      int a = lo, b = hi;  // a fits, b does not
      // With limits 10 and 20 and 14 the largest that fits, the tries are 15, 12, 13 and 14; it
      // stops with a at 14 and b at 15.
      while (b - a > 1) {
        int mid = (a + b) / 2;
        (fits(mid) ? a : b) = mid;
      }
      px = a;
    }
  }
  question.px = px;
  shrink_ = std::move(question);
  return px;
}

void Text::Populate(UIQuadList& out, const UIDrawState& state) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  std::string shown = displayText();
  if (shown.empty()) return;
  Color fc = FinalColor(state);
  if (fc.a <= 0) return;
  Rect r = rt->rect();
  // The length of the transformed x axis, which stays right under rotation: a = 1.2 and b = 1.6
  // give 2. The test below also turns away NaN before anything is divided by it.
  float scale = std::sqrt(state.toWorld.a * state.toWorld.a + state.toWorld.b * state.toWorld.b);
  if (!(scale > 0)) return;
  Rect clear = clearRect();
  int px = resizeTextForBestFit ? FitSize(shown, scale, clear.width, r.height)
                                : ShrinkSize(shown, scale, clear.width, r.height);
  usedSize_ = std::max(1, static_cast<int>(std::lround(px / scale)));
  int wrap = horizontalOverflow == HorizontalWrapMode::Wrap
                 ? std::max(1, static_cast<int>(std::floor(clear.width * scale)))
                 : 0;
  // Alpha is fixed at 1 here and applied on the quad, so a fade reuses the texture while a change
  // of hue renders it again. Vertical alignment is absent because it only moves the quad.
  Key key{
      shown, px, wrap, static_cast<int>(Horizontal(alignment)), lineSpacing, {fc.r, fc.g, fc.b, 1},
      font};
  if (!texture_ || !(key == key_)) {
    TextStyle st;
    st.face = font;
    st.size = px;
    st.color = key.rgb;
    st.wrapWidth = wrap;
    st.alignment = Horizontal(alignment);
    st.lineSpacing = lineSpacing;
    texture_ = TextRasterizer::Render(shown, st);
    key_ = std::move(key);
  }
  if (!texture_) return;
  float tw = texture_->width() / scale, th = texture_->height() / scale;
  int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  // Sideways the text keeps to the cleared gap, while vertically it uses the whole rectangle.
  float x0 = col == 0 ? clear.xMin() : col == 1 ? clear.center().x - tw * 0.5f : clear.xMax() - tw;
  float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + th * 0.5f : r.yMin() + th;
  // Snap to whole pixels so the letters are not resampled.
  if (state.toWorld.b == 0 && state.toWorld.c == 0) {
    // The snapping happens in world space, where units are pixels, and the corner is then brought
    // back because the clipping below works in local space.
    Vec2 w = state.toWorld.Apply({x0, top});
    Vec2 snapped{std::round(w.x), std::round(w.y)};
    Vec2 back = state.toWorld.ApplyInverse(snapped);
    x0 = back.x;
    top = back.y;
  }
  float x1 = x0 + tw, y0 = top - th, y1 = top;
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  if (verticalOverflow == VerticalWrapMode::Truncate) {
    // Cut what falls outside the rectangle vertically.
    if (y1 > r.yMax()) {
      // v runs from 0 at the top of the texture to 1 at the bottom. Text 40 high that sticks out
      // 10 above starts at v = 0.25; 10 below would end it at 0.75.
      v0 = (y1 - r.yMax()) / th;
      y1 = r.yMax();
    }
    if (y0 < r.yMin()) {
      v1 = 1 - (r.yMin() - y0) / th;
      y0 = r.yMin();
    }
    if (y1 <= y0) return;
  }
  UIQuad q;
  // The quad only borrows the texture, which this component holds until a later Populate replaces
  // it.
  q.texture = texture_.get();
  q.corners[0] = state.toWorld.Apply({x0, y0});
  q.corners[1] = state.toWorld.Apply({x0, y1});
  q.corners[2] = state.toWorld.Apply({x1, y1});
  q.corners[3] = state.toWorld.Apply({x1, y0});
  q.u0 = u0;
  q.v0 = v0;
  q.u1 = u1;
  q.v1 = v1;
  // White, because the texture already carries the text colour; only the opacity is still to be
  // applied.
  q.color = {1, 1, 1, fc.a};
  q.clipped = state.clipped;
  q.clip = state.clip;
  out.push_back(q);
}

}  // namespace hs
