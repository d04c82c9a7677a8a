#pragma once
#include "engine/core/Math.h"

namespace hs {

class GameObject;

// One pointer (the mouse or a finger) as the UI sees it. Positions are screen
// pixels with the origin at the bottom left, the canvases' world space.
struct PointerEventData {
  int pointerId = 0;
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
  GameObject* pointerEnter = nullptr;     // the object under the pointer
  GameObject* pointerPress = nullptr;     // what took the press (gets the click)
  GameObject* rawPointerPress = nullptr;  // what was under the press
  GameObject* pointerDrag = nullptr;      // what takes the drag
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  Vec2 scrollDelta;
};

// Handlers UI components implement. A press goes to the nearest object, from
// the one hit upwards, with a handler for it.
class IPressHandler {
 public:
  virtual ~IPressHandler() = default;
  virtual void OnPress(PointerEventData& e) = 0;
  virtual void OnRelease(PointerEventData& e) = 0;
};
class IClickHandler {
 public:
  virtual ~IClickHandler() = default;
  virtual void OnClick(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  // Sent on the press, before a drag may start.
  virtual void OnInitializePotentialDrag(PointerEventData&) {}
  virtual void OnBeginDrag(PointerEventData& e) = 0;
  virtual void OnDrag(PointerEventData& e) = 0;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IHoverHandler {
 public:
  virtual ~IHoverHandler() = default;
  virtual void OnHoverEnter(PointerEventData& e) = 0;
  virtual void OnHoverExit(PointerEventData& e) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace hs

namespace hs {

// Keyboard focus (text fields): the pressed object with this handler becomes
// the selected one; pressing elsewhere deselects it.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};

}  // namespace hs
