/*
 * Turns a screen size into a canvas scale from the ratios of screen to reference width and height,
 * falling back to 1 when a size is not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace hs {

float CanvasScaler::ScaleFor(Vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.f;
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return 1.f;
  float sx = screen.x / referenceResolution.x;
  float sy = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
      return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
      // Mixing in log space keeps a 2x wider and 2x taller screen symmetric.
      float lw = std::log2(sx), lh = std::log2(sy);
      // With sx = 2, sy = 0.5 and an even mix the logs 1 and -1 cancel to a scale of 1, where a
      // plain average would give 1.25.
      return std::exp2(lw + (lh - lw) * match_);
    }
  }
}

}  // namespace hs
