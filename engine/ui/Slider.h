#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace hs {

class RectTransform;

// A value between minValue and maxValue shown by a fill rectangle and a
// handle; pressing or dragging on it sets the value. The fill and the handle
// are placed through their anchors inside their parents.
class Slider : public Selectable, public IDragHandler {
  HS_COMPONENT(Slider)

 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  UIEvent<float> onValueChanged;

  float minValue() const { return min_; }
  void minValue(float v);
  float maxValue() const { return max_; }
  void maxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void wholeNumbers(bool v);
  float value() const;
  void value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void normalizedValue(float v);

  void OnPress(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData&) override {}

 protected:
  void OnEnable() override;

 private:
  float Clamp(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(Vec2 screen);
  int axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  }
  bool reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  }

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
};

}  // namespace hs
