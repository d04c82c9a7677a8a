/*
 * Resizes a rectangle along one axis from the sizes in the canvas node list, as a step of the
 * layout pass; the two parameterless calls rerun that pass for the whole canvas, both axes
 * included.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UINodeList.h"

namespace hs {

void ContentSizeFitter::SetLayout(int axis, const UINodeList& nodes, int self) {
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained) return;
  LayoutSizes s = nodes.Sizes(self, axis);
  float size = mode == FitMode::MinSize ? s.min : s.preferred;
  // Needs a node with a rectangle; the layout pass skips nodes without one.
  nodes[self].rt->SetSizeWithCurrentAnchors(
      axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetLayoutHorizontal() { Canvas::UpdateLayoutOf(gameObject()); }
void ContentSizeFitter::SetLayoutVertical() { Canvas::UpdateLayoutOf(gameObject()); }

}  // namespace hs
