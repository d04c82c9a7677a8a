/*
 * Posts eventID through EventDispatcherExtension as it stands, even None.
 */
#include "game/core/RaiseEventHelper.h"

#include "game/core/EventDispatcherExtension.h"

namespace hs {

void RaiseEventHelper::In_Raise() { EventDispatcherExtension::PostEvent(this, eventID); }

}  // namespace hs
