#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIEvent.h"

namespace hs {

class RectTransform;

// A scroll view: dragging moves `content` inside `viewport` (this rectangle
// when none is set) along the enabled axes. Released, the content keeps its
// speed and slows down (inertia), and springs back inside the view when it was
// dragged past an edge (elastic). The content can only scroll along an axis
// where it is larger than the view. Runs on unscaled time.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
  HS_COMPONENT(ScrollRect)

 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  // Share of the speed kept after one second.
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1;
  // Normalised position (0..1 on each axis) after every change.
  UIEvent<Vec2> onValueChanged;

  Vec2 velocity() const { return velocity_; }
  void velocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  // 0 = left / bottom, 1 = right / top.
  Vec2 normalizedPosition();
  void normalizedPosition(Vec2 v);
  float horizontalNormalizedPosition();
  void horizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
  float verticalNormalizedPosition();
  void verticalNormalizedPosition(float v) { SetNormalized(v, 1); }

  RectTransform* viewRect() const;
  // Content and view bounds in the view's local space.
  Rect viewBounds();
  Rect contentBounds();

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void UpdateBounds();
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 p);
  void SetNormalized(float v, int axis);
  float Normalized(int axis);
  void NotifyIfChanged();

  Vec2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vec2 pointerStartLocal_;
  Vec2 contentStartPosition_;
  Rect viewBounds_, contentBounds_;
  Rect prevViewBounds_, prevContentBounds_;
  Vec2 prevPosition_;
  bool havePrev_ = false;
};

}  // namespace hs
