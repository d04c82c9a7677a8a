#pragma once
#include "game/core/EventHandler.h"
#include "game/core/EventID.h"
#include "game/core/EventPayload.h"
#include "game/core/EventType.h"

namespace hs {

class Component;

// Shortcuts a component uses to reach the bus. The component is not used; it
// only keeps call sites reading `EventDispatcherExtension::PostEvent(this, ...)`.
// Removal has no shortcut: call EventDispatcher::Instance()->RemoveListener.
class EventDispatcherExtension {
 public:
  static void RegisterListener(const Component* component, EventID eventID, EventHandler callback,
                               EventType eventType = EventType::Normal);
  static void PostEvent(const Component* component, EventID eventID, const EventPayload& param);
  static void PostEvent(const Component* component, EventID eventID);
};

}  // namespace hs
