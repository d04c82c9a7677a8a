/*
 * Keeps a number within two limits and shows it by moving the anchors of the fill and the handle.
 * Pointer positions become a 0..1 share of an area, then a value, and pass through Set, which
 * clamps, stores, redraws and notifies in that order.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace hs {

float Slider::Clamp(float v) const {
  // The limits may be given in reverse; sorting them keeps the clamp valid.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = v < lo ? lo : (v > hi ? hi : v);
  if (whole_) v = std::round(v);
  return v;
}

float Slider::value() const { return whole_ ? std::round(value_) : value_; }

void Slider::minValue(float v) {
  min_ = v;
  Set(value_, true);
  // Needed even when Set returns early: with value 5, raising the maximum from 10 to 20 leaves the
  // value alone but moves the share from 0.5 to 0.25.
  UpdateVisuals();
}
void Slider::maxValue(float v) {
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::wholeNumbers(bool v) {
  whole_ = v;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (min_ == max_) return 0;
  return Clamp01((value() - min_) / (max_ - min_));
}
void Slider::normalizedValue(float v) { value(min_ + (max_ - min_) * Clamp01(v)); }

void Slider::Set(float v, bool notify) {
  float c = Clamp(v);
  if (c == value_) return;
  value_ = c;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(c);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int a = axis();
  if (RectTransform* f = fillRect.get()) {
    Vec2 mn{0, 0}, mx{1, 1};
    // At n = 0.25 the fill spans anchors 0 to 0.25, or 0.75 to 1 when reversed.
    if (reversed())
      (a == 0 ? mn.x : mn.y) = 1 - n;
    else
      (a == 0 ? mx.x : mx.y) = n;
    f->anchorMin(mn);
    f->anchorMax(mx);
  }
  if (RectTransform* h = handleRect.get()) {
    Vec2 mn{0, 0}, mx{1, 1};
    // Both anchors meet at one point on the slide axis, so the handle keeps its own size there.
    float at = reversed() ? 1 - n : n;
    (a == 0 ? mn.x : mn.y) = at;
    (a == 0 ? mx.x : mx.y) = at;
    h->anchorMin(mn);
    h->anchorMax(mx);
  }
}

void Slider::SetFromPointer(Vec2 screen) {
  // The area the value spans: the handle's parent, else the fill's, else this rectangle.
  RectTransform* area = nullptr;
  if (handleRect && handleRect->parentRect()) area = handleRect->parentRect();
  if (!area && fillRect && fillRect->parentRect()) area = fillRect->parentRect();
  if (!area) area = GetComponent<RectTransform>();
  if (!area) return;
  Rect r = area->rect();
  Vec2 p = area->WorldToLocal(screen);
  int a = axis();
  float len = a == 0 ? r.width : r.height;
  if (len <= 0) return;
  // In an area 200 wide, a pointer 50 from its left edge gives 0.25; points outside stop at 0 or
  // 1.
  float t = Clamp01(((a == 0 ? p.x - r.xMin() : p.y - r.yMin())) / len);
  normalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPress(PointerEventData& e) {
  Selectable::OnPress(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

// Lets the handle follow even a small movement of the pointer.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace hs
