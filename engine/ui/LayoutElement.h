#pragma once
#include "engine/core/Component.h"

namespace hs {

// Minimum, preferred and flexible size along one axis; a negative value means
// "not given".
struct LayoutSizes {
  float min = 0, preferred = 0, flexible = -1;
};

// Something that tells layouts how large it would like to be.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Sizes along axis 0 (width) or 1 (height); a height may depend on the
  // current width (wrapped text).
  virtual LayoutSizes LayoutInput(int axis) = 0;
  // Higher priorities override lower ones.
  virtual int layoutPriority() const { return 0; }
};

// Overrides the sizes layouts read for its object; a negative value leaves
// the object's own size in force.
class LayoutElement final : public Component, public ILayoutElement {
  HS_COMPONENT(LayoutElement)

 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  int priority = 1;

  LayoutSizes LayoutInput(int axis) override {
    return axis == 0 ? LayoutSizes{minWidth, preferredWidth, flexibleWidth}
                     : LayoutSizes{minHeight, preferredHeight, flexibleHeight};
  }
  int layoutPriority() const override { return priority; }
};

}  // namespace hs
