/*
 * Forwards registrations and posts to the shared EventDispatcher, which Instance() creates on
 * first use.
 */
#include "game/core/EventDispatcherExtension.h"

#include "game/core/EventDispatcher.h"

namespace hs {

void EventDispatcherExtension::RegisterListener(const Component*, EventID eventID,
                                                EventHandler callback, EventType eventType) {
  // Instance() returns null when there is no active scene to create the bus in; the registration
  // is then dropped.
  if (EventDispatcher* d = EventDispatcher::Instance())
    d->RegisterListener(eventID, std::move(callback), eventType);
}

void EventDispatcherExtension::PostEvent(const Component*, EventID eventID,
                                         const EventPayload& param) {
  if (EventDispatcher* d = EventDispatcher::Instance()) d->PostEvent(eventID, param);
}

// Handlers receive an empty payload, so AsInt and AsBool return their fallbacks.
void EventDispatcherExtension::PostEvent(const Component* component, EventID eventID) {
  PostEvent(component, eventID, EventPayload());
}

}  // namespace hs
