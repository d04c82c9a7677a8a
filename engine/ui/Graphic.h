#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transient.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UIDraw.h"

namespace hs {

class RectTransform;
class Canvas;

// Base of everything a canvas draws (images, texts). A graphic is also what a
// press can land on: with raycastTarget set it takes presses inside its
// rectangle.
class Graphic : public Component, public ILayoutElement {
 public:
  static constexpr const char* kTypeName = "Graphic";

  Graphic() = default;

  Color color() const { return color_; }
  virtual void color(Color c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void raycastTarget(bool v) { raycastTarget_ = v; }

  // A second colour multiplied in, used by controls for their hover / press
  // looks so that the authored colour stays as set.
  Color tint() const { return tint_; }
  void tint(Color c) { tint_ = c; }
  // Fades the tint to `target` over `duration` seconds (at once when 0).
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = true);

  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  // Adds the quads that draw this graphic.
  virtual void Populate(UIQuadList& out, const UIDrawState& state) = 0;
  // Whether the graphic paints every pixel of `screen` opaquely, so that
  // nothing drawn before it can show (an opaque full-screen backdrop).
  virtual bool Hides(const Rect& /*screen*/, const UIDrawState& /*state*/) const { return false; }
  // Whether a press at this world point lands on the graphic (inside its
  // rectangle); `state` tells where the graphic is drawn.
  virtual bool Raycast(Vec2 worldPoint, const UIDrawState& state) const;

  // Layout input: nothing by default.
  LayoutSizes LayoutInput(int /*axis*/) override { return {0, 0, -1}; }

  // The colour that reaches the screen: colour x tint x group opacity.
  Color FinalColor(const UIDrawState& state) const;

 protected:
  void OnDestroy() override;

  Color color_ = Color::White();
  bool raycastTarget_ = true;

 private:
  Color tint_ = Color::White();
  mutable Transient<Ref<RectTransform>> rect_;
};

}  // namespace hs
