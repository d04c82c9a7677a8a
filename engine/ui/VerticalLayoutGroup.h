#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace hs {

// Children stacked from the top down.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  HS_COMPONENT(VerticalLayoutGroup)

 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
};

}  // namespace hs
