#pragma once
#include "engine/core/Component.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace hs {

class RectTransform;
class UINodeList;

// Base of the layouts that place their direct children. The canvas runs every
// layout once a frame: for widths first, then heights (a wrapped text's height
// depends on the width it was given), each time sizes bottom-up and then
// placement top-down.
class LayoutGroup : public Component, public ILayoutElement {
 public:
  static constexpr const char* kTypeName = "LayoutGroup";

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Works out this layout's own sizes from its children's.
  virtual void CalculateLayoutInput(int axis, const UINodeList& nodes, int self) = 0;
  // Sizes and places the children along the axis.
  virtual void SetLayout(int axis, const UINodeList& nodes, int self) = 0;

  LayoutSizes LayoutInput(int axis) override {
    return {totalMin_[axis], totalPreferred_[axis], totalFlexible_[axis]};
  }

 protected:
  // Inset from the left (axis 0) or top (axis 1) edge, with or without a size.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size,
                                float scale = 1);
  static void SetChildAlongAxisKeepSize(RectTransform* child, int axis, float pos, float scale);
  float StartOffset(int axis, float requiredWithoutPadding, float available) const;
  void SetTotals(int axis, float min, float preferred, float flexible) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
  }

  float totalMin_[2]{}, totalPreferred_[2]{}, totalFlexible_[2]{};
};

}  // namespace hs
