#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/Action.h"

namespace hs {

// A control's notification (a button's click, a toggle's or slider's new
// value): the bindings set in scene data run first, with their own fixed
// arguments, then the listeners added in code with the value.
//
// A copy (Instantiate) takes the scene bindings, pointed at the copied
// objects, but not the code listeners: those were added for the original.
template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UIEvent() = default;
  UIEvent(const UIEvent& o) : persistent(o.persistent) {}
  UIEvent& operator=(const UIEvent& o) {
    persistent = o.persistent;
    return *this;
  }

  // Returns an id for RemoveListener.
  int AddListener(Listener fn) {
    listeners_.push_back({++nextId_, std::make_shared<Listener>(std::move(fn))});
    return nextId_;
  }
  void RemoveListener(int id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->id == id) {
        listeners_.erase(it);
        return;
      }
  }
  // Code listeners only; scene bindings stay.
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  // Listeners added or removed while it runs take effect next time.
  void Invoke(Args... args) {
    persistent.Invoke();
    auto snapshot = listeners_;
    for (auto& l : snapshot)
      if (*l.fn) (*l.fn)(args...);
  }

  // The bindings read from scene data.
  Action persistent;

 private:
  struct Entry {
    int id;
    std::shared_ptr<Listener> fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 0;
};

template <class... Args>
struct FieldTraits<UIEvent<Args...>> {
  static bool Read(const Value& v, UIEvent<Args...>& out, const FieldContext& ctx) {
    return FieldTraits<Action>::Read(v, out.persistent, ctx);
  }
};

}  // namespace hs
