#pragma once
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace hs {

struct Sprite;

// A sprite (or, without one, a plain rectangle) drawn over the object's
// rectangle in its colour. Sliced images keep the sprite's 9-slice borders at
// their size and stretch the middle; filled images show a share of the sprite
// (progress bars).
class Image : public Graphic {
  HS_COMPONENT(Image)

 public:
  enum class Type { Simple = 0, Sliced = 1, Filled = 2 };
  enum class FillMethod { Horizontal = 0, Vertical = 1 };

  Image() = default;
  Image(const Image&) = default;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void sprite(std::shared_ptr<Sprite> s);
  // A sprite source ("emoji:🍎", "image:art/x.png", "shape:roundrect", "text:…").
  const std::string& spriteSource() const { return source_; }
  void spriteSource(std::string source);

  Type type = Type::Simple;
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  // 0: from the left / bottom; 1: from the right / top.
  int fillOrigin = 0;
  float fillAmount() const { return fillAmount_; }
  void fillAmount(float v) { fillAmount_ = Clamp01(v); }
  // Sprite pixels per canvas unit for the slice borders and the native size.
  float pixelsPerUnitMultiplier = 1;

  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();

  void Populate(UIQuadList& out, const UIDrawState& state) override;
  bool Hides(const Rect& screen, const UIDrawState& state) const override;
  LayoutSizes LayoutInput(int axis) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  std::string source_;
  float fillAmount_ = 1;
  // The same picture rasterised for the size it is drawn at (emoji, vector
  // art); sprite_ still sizes the layout.
  std::shared_ptr<Sprite> drawn_;
  int drawnStep_ = 0;
};

}  // namespace hs
