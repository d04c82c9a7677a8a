/*
 * Works out the sizes a layout sees for a node by merging what its layout element, layout group
 * and graphic ask for. Sizes gathers the enabled ones as candidates, and Property picks min,
 * preferred and flexible separately, so one result can mix sources.
 */
#include "engine/ui/UINodeList.h"

#include <climits>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace hs {

namespace {
struct Candidate {
  ILayoutElement* e;
  LayoutSizes s;
  int priority;
};

// The value layouts use for one property: among the sources that give one
// (not negative), the highest priority wins and equal priorities take the largest.
template <class Get>
float Property(const Candidate* c, int n, Get get, float fallback) {
  // Priorities 1, 0 and 0 with values -1, 40 and 60 give 60: the unset value is skipped and does
  // not hide the lower priorities.
  float best = fallback;
  int bestPriority = INT_MIN;
  for (int i = 0; i < n; ++i) {
    float v = get(c[i].s);
    if (v < 0) continue;
    if (c[i].priority > bestPriority) {
      best = v;
      bestPriority = c[i].priority;
    } else if (c[i].priority == bestPriority && v > best) {
      best = v;
    }
  }
  return best;
}
}  // namespace

LayoutSizes UINodeList::Sizes(int i, int axis) const {
  const UINode& n = nodes[static_cast<size_t>(i)];
  Candidate c[3];
  int count = 0;
  if (n.element && n.element->enabled())
    c[count++] = {n.element, n.element->LayoutInput(axis), n.element->layoutPriority()};
  if (n.layoutGroup && n.layoutGroup->enabled())
    c[count++] = {n.layoutGroup, n.layoutGroup->LayoutInput(axis), n.layoutGroup->layoutPriority()};
  if (n.graphic && n.graphic->enabled())
    c[count++] = {n.graphic, n.graphic->LayoutInput(axis), n.graphic->layoutPriority()};
  LayoutSizes out;
  out.min = Property(
      c, count, [](const LayoutSizes& s) { return s.min; }, 0.f);
  float pref = Property(
      c, count, [](const LayoutSizes& s) { return s.preferred; }, 0.f);
  // Preferred is kept from falling below min: min 80 and preferred 50 give 80.
  out.preferred = pref > out.min ? pref : out.min;
  out.flexible = Property(
      c, count, [](const LayoutSizes& s) { return s.flexible; }, 0.f);
  return out;
}

bool UINodeList::InLayout(int i) const {
  const UINode& n = nodes[static_cast<size_t>(i)];
  if (!n.rt) return false;
  return !(n.element && n.element->enabled() && n.element->ignoreLayout);
}

}  // namespace hs
