#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace hs {

// Children in a row from the left.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  HS_COMPONENT(HorizontalLayoutGroup)

 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
  HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
};

}  // namespace hs
