#pragma once
#include "engine/core/Component.h"
#include "game/core/EventID.h"

namespace hs {

// Posts a configured event from a UI control's action or an animation event.
class RaiseEventHelper : public Component {
  HS_COMPONENT(RaiseEventHelper)

 public:
  EventID eventID = EventID::None;

  // Posts `eventID` with an empty payload.
  void In_Raise();
};

}  // namespace hs
