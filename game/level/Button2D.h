#pragma once
// Button2D: makes an object with a 2D collider a tappable control.
//
// Piece fields:
//   action   event list, invoked in order when the player taps the collider
//            (presses on it and lets go on it, as with any button):
//            [ { "target": "/", "method": "RightOption" },
//              { "target": "/", "method": "ChoseOption", "arg": 2 },
//              { "target": "Key:Evidence", "method": "TouchEvidence" } ]
// While held the object's sprite is shown darker (the pressed state). A press
// that slides off before the release does nothing, and a press that began
// before the control existed never reaches it.
//   squash   bool true: a press squashes and stretches the object for a moment
//            (skipped on objects whose own skeleton or evidence moves them)
// Bindable methods: Press (invokes the list, as a tap does).
#include "engine/assets/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hs {

class Button2D : public Component {
  HS_COMPONENT(Button2D)

 public:
  Action action;
  bool squash = true;

  void Press() { action.Invoke(); }
  bool isPressed() const { return pressed_; }

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

  // Squash length, seconds.
  static constexpr float kSquashTime = 0.22f;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void ShowPressed(bool pressed);
  void EndSquash();

  bool pressed_ = false;
  Color normalColor_;
  float squashT_ = -1;  // < 0: not squashing
  Vec3 baseScale_;
  Vec3 lastSet_;  // the scale the squash set last
};

}  // namespace hs
