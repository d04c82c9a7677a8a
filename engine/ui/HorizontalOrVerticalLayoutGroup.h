#pragma once
#include "engine/ui/LayoutGroup.h"

namespace hs {

// A row or a column. By default children keep their own size and the spare
// room is shared out between them (force expand).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  static constexpr const char* kTypeName = "HorizontalOrVerticalLayoutGroup";

  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childScaleWidth = false;
  bool childScaleHeight = false;
  bool reverseArrangement = false;

  void CalculateLayoutInput(int axis, const UINodeList& nodes, int self) override;
  void SetLayout(int axis, const UINodeList& nodes, int self) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

 private:
  void ChildSizes(const UINodeList& nodes, int child, int axis, bool control, bool expand,
                  float* min, float* preferred, float* flexible) const;
  bool vertical_;
};

}  // namespace hs
