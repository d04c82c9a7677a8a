#pragma once
#include <memory>
#include <string>

#include "engine/core/Transient.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace hs {

class Texture2D;

// A UI text: DejaVu Sans (or the rounded display face) with CJK and colour
// emoji fallback, shaped so that stacked Vietnamese marks and Cyrillic come
// out right. Wraps at the rectangle's width, sits in it by `alignment`, and
// with best fit takes the largest size between the two limits that fits the
// rectangle, going below the lower limit rather than spilling out of it.
// Without best fit, a text that does not fit at its size shrinks, down to
// half of it (`shrinkFloor`). Either way the rectangle it fits is the part
// the icons beside it leave free (clearRect): a title between two buttons
// whose rectangle runs under them keeps its letters out from under them.
// Sizes are canvas units; the letters are drawn at the screen's pixel size so
// they stay sharp.
class Text : public Graphic {
  HS_COMPONENT(Text)

 public:
  enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
  enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

  Text() { color_ = {50 / 255.f, 50 / 255.f, 50 / 255.f, 1}; }

  const std::string& text() const { return text_; }
  void text(std::string t) { text_ = std::move(t); }
  int fontSize() const { return fontSize_; }
  void fontSize(int v) { fontSize_ = v < 1 ? 1 : v; }

  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  float lineSpacing = 1;
  // Shows the text in upper case (the stored text is unchanged).
  bool uppercase = false;
  // Regular (running text) or Display (titles, buttons, questions).
  FontFace font = FontFace::Regular;
  // How far a text without best fit may shrink, a share of its size.
  static constexpr float kShrinkFloor = 0.5f;

  // The smallest size the text is drawn at before it spills: the best-fit
  // lower limit, or the shrink floor of the font size.
  int minimumSize() const;
  // The rectangle (local units) less the sides taken by images beside it:
  // a sibling image that overlaps it on one side of its centre cuts that
  // side (for centred text both sides, so the text stays centred); one over
  // its centre is a background and does not count.
  Rect clearRect() const;

  // What is drawn (after the upper-case option).
  std::string displayText() const;
  // The size used for the last layout or drawing (best fit changes it).
  int fontSizeUsed() const { return usedSize_; }
  // Unwrapped width and wrapped height in canvas units.
  float preferredWidth();
  float preferredHeight();

  void Populate(UIQuadList& out, const UIDrawState& state) override;
  LayoutSizes LayoutInput(int axis) override;

  // The texture drawn last (tests look at it).
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }

 private:
  float PixelScale() const;
  int FitSize(const std::string& shown, float scale, float width, float height);
  int ShrinkSize(const std::string& shown, float scale, float width, float height);

  std::string text_;
  int fontSize_ = 40;
  int usedSize_ = 40;

  // The texture and what it was made from.
  Transient<std::shared_ptr<Texture2D>> texture_;
  struct Key {
    std::string text;
    int pixelSize = 0, wrap = 0, align = 0;
    float lineSpacing = 1;
    Color rgb;
    FontFace font = FontFace::Regular;
    bool operator==(const Key&) const = default;
  };
  Transient<Key> key_;
  // Measurements and what they were for.
  struct Measure {
    std::string text;
    int pixelSize = 0, wrap = 0;
    float lineSpacing = 1;
    FontFace font = FontFace::Regular;
    float w = 0, h = 0;
    bool valid = false;
  };
  Transient<Measure> unwrapped_, wrapped_;
  struct Fit {
    std::string text;
    int w = 0, h = 0, lo = 0, hi = 0;
    float ls = 1;
    FontFace font = FontFace::Regular;
    int px = 0;
    // The answer kept (px > 0) was for the same question.
    bool Answers(const Fit& q) const {
      return px > 0 && text == q.text && w == q.w && h == q.h && lo == q.lo && hi == q.hi &&
             ls == q.ls && font == q.font;
    }
  };
  Transient<Fit> bestFit_, shrink_;
};

}  // namespace hs
