#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/core/EventID.h"

namespace hs {

// Posts one of a configured list of events, chosen by index, from a UI control's
// action or an animation event.
class RaiseEventInListHelper : public Component {
  HS_COMPONENT(RaiseEventInListHelper)

 public:
  std::vector<EventID> eventList;

  // Posts eventList[index] with an empty payload; an index outside the list does nothing.
  void In_Raise(int index);
};

}  // namespace hs
