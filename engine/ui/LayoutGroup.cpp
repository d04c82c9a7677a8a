/*
 * Turns top-left insets into anchored positions for the children of a layout, and works out where
 * the content starts once padding and alignment are counted.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace hs {

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size,
                                    float scale) {
  if (!child) return;
  Vec2 aMin = child->anchorMin(), aMax = child->anchorMax(), sd = child->sizeDelta();
  Vec2 piv = child->pivot(), ap = child->anchoredPosition();
  if (axis == 0) {
    aMin.x = aMax.x = 0;
    sd.x = size;
    ap.x = pos + size * piv.x * scale;
  } else {
    aMin.y = aMax.y = 1;
    sd.y = size;
    // Anchored y grows upwards, so insets from the top are negative: pos 10, size 40 and pivot 0.5
    // at scale 1 give -30.
    ap.y = -pos - size * (1 - piv.y) * scale;
  }
  child->Set(aMin, aMax, piv, sd, ap);
}

void LayoutGroup::SetChildAlongAxisKeepSize(RectTransform* child, int axis, float pos,
                                            float scale) {
  if (!child) return;
  float size = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
  SetChildAlongAxis(child, axis, pos, size, scale);
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding, float available) const {
  float required = requiredWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
  // With 300 available, 220 required, left padding 10 and an alignment share of 0.5, content
  // starts at 10 + 40 = 50.
  float surplus = available - required;
  return (axis == 0 ? padding.left : padding.top) + surplus * AnchorAlongAxis(childAlignment, axis);
}

}  // namespace hs
