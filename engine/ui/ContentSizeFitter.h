#pragma once
#include "engine/core/Component.h"

namespace hs {

class UINodeList;

// Sizes its own rectangle to the minimum or preferred size of what it holds
// (its layout, or its text or image).
class ContentSizeFitter final : public Component {
  HS_COMPONENT(ContentSizeFitter)

 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Part of the canvas layout pass.
  void SetLayout(int axis, const UINodeList& nodes, int self);
  // Re-runs the layout of this fitter's canvas now.
  void SetLayoutHorizontal();
  void SetLayoutVertical();
};

}  // namespace hs
