#pragma once
// Button2D: makes an object with a 2D collider a tappable control.
//
// Piece fields:
//   action   event list, invoked in order when the player presses on the collider:
//            [ { "target": "/", "method": "RightOption" },
//              { "target": "/", "method": "ChoseOption", "arg": 2 },
//              { "target": "Key:Evidence", "method": "TouchEvidence" } ]
//   squash   bool true: a press squashes and stretches the object for a moment
//            (skipped on objects whose own skeleton or evidence moves them)
// Bindable methods: Press (invokes the list, as a press does).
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
  void OnPointerDown(const PointerEvent&) override;

  // Squash length, seconds.
  static constexpr float kSquashTime = 0.22f;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void EndSquash();
  float squashT_ = -1;  // < 0: not squashing
  Vec3 baseScale_;
};

}  // namespace hs
