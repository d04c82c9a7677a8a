#pragma once
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game/core/EventHandler.h"
#include "game/core/EventID.h"
#include "game/core/EventPayload.h"
#include "game/core/EventType.h"
#include "game/core/LazySingleton.h"

namespace hs {

// The process-wide event bus. Handlers run synchronously on the poster's
// thread (the main thread), Early band first, then Normal, then Late, each band
// in registration order. Errors a handler throws reach the poster.
class EventDispatcher : public LazySingleton<EventDispatcher> {
  HS_COMPONENT_FRESH(EventDispatcher)

 public:
  EventDispatcher() = default;
  ~EventDispatcher() override;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Appends `callback` to the band's list; an unknown band registers nothing.
  void RegisterListener(EventID eventID, EventHandler callback,
                        EventType eventType = EventType::Normal);
  // Takes the last equal registration out of each band (one per band).
  void RemoveListener(EventID eventID, const EventHandler& callback);
  void PostEvent(EventID eventID, const EventPayload& param = {});
  void ClearAllListener();

  // Whether the band's table has an entry (possibly with an empty list).
  bool HasEntry(EventID eventID, EventType eventType) const;
  int ListenerCount(EventID eventID, EventType eventType) const;

 private:
  // A handler list shared by the table and by the posts running over it. A
  // post takes a reference instead of a copy; changing a list that a post holds
  // copies it first. Not atomic: the bus is main-thread only.
  class List {
   public:
    List() = default;
    List(const List& o) : b_(o.b_) {
      if (b_) ++b_->refs;
    }
    List& operator=(const List& o) {
      if (o.b_) ++o.b_->refs;
      Release();
      b_ = o.b_;
      return *this;
    }
    ~List() { Release(); }
    explicit operator bool() const { return b_ != nullptr; }
    const std::vector<EventHandler>& items() const { return b_->items; }
    // The list to change; creates the entry when absent.
    std::vector<EventHandler>& Mutable();
    void Reset() { Release(); }

   private:
    struct Block {
      int refs = 1;
      std::vector<EventHandler> items;
    };
    void Release() {
      if (b_ && --b_->refs == 0) delete b_;
      b_ = nullptr;
    }
    Block* b_ = nullptr;
  };

  // The three bands of one id side by side: a post reads one place. A list
  // that is present but empty is an entry kept until the next post visits it.
  struct Entry {
    List bands[3];
  };
  // Ids below kFlat (all of EventID) index an array; others go to a map whose
  // nodes are never erased, so an Entry stays put while a post walks it.
  static constexpr int32_t kFlat = 128;

  Entry* Find(EventID id) {
    auto i = static_cast<int32_t>(id);
    if (i >= 0 && i < kFlat) return &flat_[static_cast<size_t>(i)];
    auto it = other_.find(i);
    return it == other_.end() ? nullptr : &it->second;
  }
  const Entry* Find(EventID id) const { return const_cast<EventDispatcher*>(this)->Find(id); }
  Entry& Get(EventID id) {
    auto i = static_cast<int32_t>(id);
    if (i >= 0 && i < kFlat) return flat_[static_cast<size_t>(i)];
    return other_[i];
  }
  static int BandIndex(EventType type) {
    auto b = static_cast<int32_t>(type);
    return b >= 0 && b < 3 ? b : -1;
  }

  std::array<Entry, kFlat> flat_;
  std::unordered_map<int32_t, Entry> other_;
};

}  // namespace hs
