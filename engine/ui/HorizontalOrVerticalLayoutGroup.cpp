/*
 * Measures and places the children of a row or column, one axis at a time. CalculateLayoutInput
 * combines the children's minimum, preferred and flexible sizes into totals, and SetLayout uses
 * those totals to divide the real size, so an axis must be measured before it is laid out. Both
 * get child sizes from ChildSizes with the same flags, which keeps the totals consistent with the
 * placement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UINodeList.h"

namespace hs {

namespace {
float Axis(Vec3 v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void HorizontalOrVerticalLayoutGroup::ChildSizes(const UINodeList& nodes, int child, int axis,
                                                 bool control, bool expand, float* min,
                                                 float* preferred, float* flexible) const {
  // A child whose size isn't controlled counts its current sizeDelta as both minimum and preferred
  // size.
  if (!control) {
    *min = Axis(nodes[child].rt->sizeDelta(), axis);
    *preferred = *min;
    *flexible = 0;
  } else {
    LayoutSizes s = nodes.Sizes(child, axis);
    *min = s.min;
    *preferred = s.preferred;
    *flexible = s.flexible;
  }
  // Force expand gives each child at least one share of spare room. For an uncontrolled child this
  // enlarges only the cell around it, not the child.
  if (expand) *flexible = std::max(*flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis, const UINodeList& nodes,
                                                           int self) {
  float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
  // True for the axis at right angles to the children's line: width in a column, height in a row.
  // There the largest child decides; along the line sizes add up.
  bool across = vertical_ ^ (axis == 1);
  int count = 0;
  for (int c = nodes.FirstChild(self); c >= 0; c = nodes.NextSibling(self, c)) {
    if (!nodes.InLayout(c)) continue;
    float mn, pr, fl;
    ChildSizes(nodes, c, axis, control, expand, &mn, &pr, &fl);
    if (useScale) {
      float s = Axis(nodes[c].t->localScale(), axis);
      mn *= s, pr *= s, fl *= s;
    }
    if (across) {
      totalMin = std::max(mn + pad, totalMin);
      totalPreferred = std::max(pr + pad, totalPreferred);
      totalFlexible = std::max(fl, totalFlexible);
    } else {
      totalMin += mn + spacing;
      totalPreferred += pr + spacing;
      totalFlexible += fl;
    }
    ++count;
  }
  if (!across && count > 0) {
    // The loop adds spacing after every child, so the last one is taken off: three children of 100
    // with spacing 10 total 330 - 10 = 320.
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  // A child may prefer less than its minimum; raising the total keeps the min-to-preferred range
  // in SetLayout from being negative.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetTotals(axis, totalMin, totalPreferred, totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis, const UINodeList& nodes, int self) {
  RectTransform* rt = nodes[self].rt;
  float size = Axis(rt->size(), axis);
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float alignment = AnchorAlongAxis(childAlignment, axis);
  bool across = vertical_ ^ (axis == 1);

  // Children in the order they are laid out.
  thread_local std::vector<int> kids;
  // The buffer is kept between calls to save allocations, so it still holds the previous group's
  // children.
  kids.clear();
  for (int c = nodes.FirstChild(self); c >= 0; c = nodes.NextSibling(self, c))
    if (nodes.InLayout(c)) kids.push_back(c);
  if (reverseArrangement) std::reverse(kids.begin(), kids.end());

  if (across) {
    float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
    for (int c : kids) {
      float mn, pr, fl;
      ChildSizes(nodes, c, axis, control, expand, &mn, &pr, &fl);
      float scale = useScale ? Axis(nodes[c].t->localScale(), axis) : 1.f;
      // A flexible child may fill the inner size, others stop at their preferred size. With 180
      // inside, minimum 50 and preferred 100, the result is 180 or 100.
      float required = std::clamp(inner, mn, fl > 0 ? size : pr);
      float start = StartOffset(axis, required * scale, size);
      if (control) {
        SetChildAlongAxis(nodes[c].rt, axis, start, required, scale);
      } else {
        // Alignment shares out the slack inside the cell: a 100-wide child in a 180 cell at
        // alignment 0.5 moves by 40.
        float offsetInCell = (required - Axis(nodes[c].rt->sizeDelta(), axis)) * alignment;
        SetChildAlongAxisKeepSize(nodes[c].rt, axis, start + offsetInCell, scale);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexMultiplier = 0;
  // Spare room goes to flexible children if there are any; otherwise the whole line is shifted by
  // the alignment. Size 500 with preferred 320 and total flexible 3 gives 60 per flexible unit.
  float surplus = size - totalPreferred_[axis];
  if (surplus > 0) {
    if (totalFlexible_[axis] == 0)
      pos = StartOffset(
          axis, totalPreferred_[axis] - (axis == 0 ? padding.horizontal() : padding.vertical()),
          size);
    else if (totalFlexible_[axis] > 0)
      flexMultiplier = surplus / totalFlexible_[axis];
  }
  // Short of room, all children shrink by the same fraction between minimum and preferred: totals
  // of 100 and 300 in a size of 200 give 0.5. Equal totals skip the division, which would be by
  // zero.
  float minMaxLerp = 0;
  if (totalMin_[axis] != totalPreferred_[axis])
    minMaxLerp =
        std::clamp((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]), 0.f, 1.f);
  for (int c : kids) {
    float mn, pr, fl;
    ChildSizes(nodes, c, axis, control, expand, &mn, &pr, &fl);
    float scale = useScale ? Axis(nodes[c].t->localScale(), axis) : 1.f;
    float childSize = mn + (pr - mn) * minMaxLerp + fl * flexMultiplier;
    if (control) {
      SetChildAlongAxis(nodes[c].rt, axis, pos, childSize, scale);
    } else {
      float offsetInCell = (childSize - Axis(nodes[c].rt->sizeDelta(), axis)) * alignment;
      SetChildAlongAxisKeepSize(nodes[c].rt, axis, pos + offsetInCell, scale);
    }
    // Advances by the scaled size, the room the child really takes up, so the next one starts
    // after it plus the spacing.
    pos += childSize * scale + spacing;
  }
}

}  // namespace hs
