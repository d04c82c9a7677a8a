/*
 * Posts the list entry picked by an index.
 */
#include "game/core/RaiseEventInListHelper.h"

#include "game/core/EventDispatcherExtension.h"

namespace hs {

void RaiseEventInListHelper::In_Raise(int index) {
  // Negatives are tested first; cast to size_t, -1 becomes huge.
  if (index < 0 || static_cast<size_t>(index) >= eventList.size()) return;
  EventDispatcherExtension::PostEvent(this, eventList[static_cast<size_t>(index)]);
}

}  // namespace hs
