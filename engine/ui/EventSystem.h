#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace hs {

class Scene;

// Carries pointer input to the UI. It answers the pointer router's UI picker:
// a press over a UI raycast target is taken by the UI (and never reaches world
// colliders), and from then on this component turns the pointer's down / drag
// / up into the UI's press, click, drag and hover events, sent to the nearest
// object that handles each, from the one hit upwards.
//
// A drag that starts on a pressed control hands the pointer to the nearest
// drag handler (a scroll view) and cancels the control's click.
class EventSystem final : public Component {
  HS_COMPONENT_NOCOPY(EventSystem)

 public:
  // Pixels a press must travel before it counts as a drag.
  float dragThreshold = 10;

  // The active scene's event system, made on first use.
  static EventSystem* current();

  // The topmost UI raycast target under a screen point (pixels, origin at the
  // bottom left), or null.
  static GameObject* Raycast(Vec2 screen);
  static void RaycastAll(Vec2 screen, std::vector<GameObject*>& out);
  static bool IsPointerOverUI(Vec2 screen) { return Raycast(screen) != nullptr; }
  // Screen position of the router's events (origin at the top left) in UI pixels.
  static Vec2 FromRouter(Vec2 topLeftPixels);

  // Pointer input in UI pixels; the router's hooks below call these, and tests may.
  void Press(int pointerId, Vec2 screen);
  void Move(int pointerId, Vec2 screen);
  void Release(int pointerId, Vec2 screen);
  // The mouse moved without a press.
  void Hover(Vec2 screen);
  void Scroll(Vec2 screen, Vec2 delta);
  bool IsPressed(int pointerId) const { return pointers_.count(pointerId) > 0; }
  const PointerEventData* Pointer(int pointerId) const;

  GameObject* selected() const { return selected_.get(); }
  void SetSelected(GameObject* go);

  // The nearest object from `from` upwards with an enabled handler H.
  template <class H>
  static GameObject* FindHandler(GameObject* from);
  // Calls `f` on every enabled handler H of `go`; false when there is none.
  template <class H, class F>
  static bool Execute(GameObject* go, F&& f);

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct PointerState {
    PointerEventData data;
    Ref<GameObject> press, rawPress, drag;
  };
  void Sync(PointerState& p);
  void SetHover(GameObject* go, PointerEventData& data);

  std::map<int, PointerState> pointers_;
  Ref<GameObject> hovered_;
  Ref<GameObject> selected_;
  Vec2 lastMouse_{-1e9f, -1e9f};
  int lastPressFrame_ = -1;
  int routerId_ = -1;
};

}  // namespace hs

#include "engine/ui/EventSystem.inl"
