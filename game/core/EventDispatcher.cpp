#include "game/core/EventDispatcher.h"

namespace hs {

EventDispatcher::~EventDispatcher() = default;

// --- List ---

EventDispatcher::List& EventDispatcher::List::operator=(const List& o) {
  if (o.b_) ++o.b_->refs;
  Release();
  b_ = o.b_;
  return *this;
}

void EventDispatcher::List::Release() {
  if (b_ && --b_->refs == 0) delete b_;
  b_ = nullptr;
}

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

// --- Table ---

EventDispatcher::List* EventDispatcher::Table::Find(EventID id) {
  auto i = static_cast<int32_t>(id);
  if (i >= 0 && i < kFlat)
    return flat[static_cast<size_t>(i)] ? &flat[static_cast<size_t>(i)] : nullptr;
  auto it = other.find(i);
  return it == other.end() || !it->second ? nullptr : &it->second;
}

const EventDispatcher::List* EventDispatcher::Table::Find(EventID id) const {
  return const_cast<Table*>(this)->Find(id);
}

EventDispatcher::List& EventDispatcher::Table::Get(EventID id) {
  auto i = static_cast<int32_t>(id);
  if (i >= 0 && i < kFlat) return flat[static_cast<size_t>(i)];
  return other[i];
}

void EventDispatcher::Table::Erase(EventID id) {
  auto i = static_cast<int32_t>(id);
  if (i >= 0 && i < kFlat)
    flat[static_cast<size_t>(i)].Reset();
  else
    other.erase(i);
}

void EventDispatcher::Table::Clear() {
  for (List& l : flat) l.Reset();
  other.clear();
}

EventDispatcher::Table* EventDispatcher::TableOf(EventType type) {
  switch (type) {
    case EventType::Early:
      return &early_;
    case EventType::Normal:
      return &normal_;
    case EventType::Late:
      return &late_;
  }
  return nullptr;
}

const EventDispatcher::Table* EventDispatcher::TableOf(EventType type) const {
  return const_cast<EventDispatcher*>(this)->TableOf(type);
}

// --- Bus ---

void EventDispatcher::RegisterListener(EventID eventID, EventHandler callback,
                                       EventType eventType) {
  Table* table = TableOf(eventType);
  if (!table) return;
  table->Get(eventID).Mutable().push_back(std::move(callback));
}

void EventDispatcher::Remove(Table& table, EventID id, const EventHandler& callback) {
  List* list = table.Find(id);
  if (!list) return;
  const auto& items = list->items();
  for (size_t i = items.size(); i-- > 0;) {
    if (items[i] == callback) {
      auto& m = list->Mutable();
      m.erase(m.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void EventDispatcher::RemoveListener(EventID eventID, const EventHandler& callback) {
  Remove(early_, eventID, callback);
  Remove(normal_, eventID, callback);
  Remove(late_, eventID, callback);
}

void EventDispatcher::PostBand(Table& table, EventID id, const EventPayload& param) {
  List* entry = table.Find(id);
  if (!entry) return;
  // Handlers may register or remove while this band runs; they see the change
  // from the next post of the band on.
  List snapshot = *entry;
  if (snapshot.items().empty()) {
    table.Erase(id);
    return;
  }
  for (const EventHandler& h : snapshot.items()) h(param);
}

void EventDispatcher::PostEvent(EventID eventID, const EventPayload& param) {
  PostBand(early_, eventID, param);
  PostBand(normal_, eventID, param);
  PostBand(late_, eventID, param);
}

void EventDispatcher::ClearAllListener() {
  early_.Clear();
  normal_.Clear();
  late_.Clear();
}

bool EventDispatcher::HasEntry(EventID eventID, EventType eventType) const {
  const Table* t = TableOf(eventType);
  return t && t->Find(eventID);
}

int EventDispatcher::ListenerCount(EventID eventID, EventType eventType) const {
  const Table* t = TableOf(eventType);
  const List* l = t ? t->Find(eventID) : nullptr;
  return l ? static_cast<int>(l->items().size()) : 0;
}

}  // namespace hs
