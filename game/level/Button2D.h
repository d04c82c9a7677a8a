#pragma once
// Button2D: makes an object with a 2D collider a tappable control.
//
// Piece fields:
//   action   event list, invoked in order when the player presses on the collider:
//            [ { "target": "/", "method": "RightOption" },
//              { "target": "/", "method": "ChoseOption", "arg": 2 },
//              { "target": "Key:Evidence", "method": "TouchEvidence" } ]
// Bindable methods: Press (invokes the list, as a press does).
#include "engine/assets/Action.h"
#include "engine/core/Component.h"

namespace hs {

class Button2D : public Component {
  HS_COMPONENT(Button2D)

 public:
  Action action;

  void Press() { action.Invoke(); }
  void OnPointerDown(const PointerEvent&) override { Press(); }
};

}  // namespace hs
