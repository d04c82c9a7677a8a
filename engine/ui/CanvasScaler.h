#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hs {

// Decides the scale of its root canvas from the screen size: by default the
// canvas is laid out for 1080 x 1920 and scaled to the screen, matching the
// width, the height or a weighted mix of both.
class CanvasScaler final : public Component {
  HS_COMPONENT(CanvasScaler)

 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  Vec2 referenceResolution{1080, 1920};
  // Used with ConstantPixelSize.
  float scaleFactor = 1;

  // 0 matches the width, 1 the height; in between mixes the two on a log scale.
  float matchWidthOrHeight() const { return match_; }
  void matchWidthOrHeight(float v) { match_ = Clamp01(v); }

  // Canvas scale for a screen of this size in pixels.
  float ScaleFor(Vec2 screen) const;

 private:
  float match_ = 0;
};

}  // namespace hs
