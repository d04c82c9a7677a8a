#include "game/core/EventDispatcher.h"

#include <string>

#include "engine/core/Log.h"

namespace hs {

EventDispatcher::~EventDispatcher() = default;

std::vector<EventHandler>& EventDispatcher::List::Mutable() {
  if (!b_) {
    b_ = new Block;
  } else if (b_->refs > 1) {
    // A post is walking this list: leave its snapshot alone.
    Block* copy = new Block{1, b_->items};
    --b_->refs;
    b_ = copy;
  }
  return b_->items;
}

void EventDispatcher::RegisterListener(EventID eventID, EventHandler callback,
                                       EventType eventType) {
  const int band = BandIndex(eventType);
  if (band < 0) return;
  if (!callback) {
    // Refused here: posting it later would call nothing at all.
    Log::Error("[EventDispatcher] RegisterListener: a handler without a function for event " +
               std::to_string(static_cast<int>(eventID)) + " is refused");
    return;
  }
  Get(eventID).bands[band].Mutable().push_back(std::move(callback));
}

void EventDispatcher::RemoveListener(EventID eventID, const EventHandler& callback) {
  Entry* e = Find(eventID);
  if (!e) return;
  // Early, normal, late; the last equal registration of each.
  for (List& list : e->bands) {
    if (!list) continue;
    const auto& items = list.items();
    for (size_t i = items.size(); i-- > 0;) {
      if (items[i] == callback) {
        auto& m = list.Mutable();
        m.erase(m.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    }
  }
}

namespace {
template <class List, class Payload>
inline void PostBand(List& entry, const Payload& param) {
  if (!entry) return;
  if (entry.items().empty()) {
    entry.Reset();
    return;
  }
  // Handlers may register or remove while this band runs; they see the change
  // from the next post of the band on.
  List snapshot = entry;
  for (const EventHandler& h : snapshot.items()) h(param);
}
}  // namespace

void EventDispatcher::PostEvent(EventID eventID, const EventPayload& param) {
  Entry* e = Find(eventID);
  if (!e) return;
  PostBand(e->bands[0], param);
  PostBand(e->bands[1], param);
  PostBand(e->bands[2], param);
}

void EventDispatcher::ClearAllListener() {
  for (Entry& e : flat_)
    for (List& l : e.bands) l.Reset();
  for (auto& [id, e] : other_)
    for (List& l : e.bands) l.Reset();
}

bool EventDispatcher::HasEntry(EventID eventID, EventType eventType) const {
  const int band = BandIndex(eventType);
  const Entry* e = band < 0 ? nullptr : Find(eventID);
  return e && e->bands[band];
}

int EventDispatcher::ListenerCount(EventID eventID, EventType eventType) const {
  if (!HasEntry(eventID, eventType)) return 0;
  return static_cast<int>(Find(eventID)->bands[BandIndex(eventType)].items().size());
}

}  // namespace hs
