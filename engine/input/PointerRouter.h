#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace hs {

class GameObject;

// Who gets a press. Pickers are asked in priority order (lowest first; the UI
// is 0, world colliders 100); the first that returns a component wins and
// every enabled component of that component's object gets OnPointerDown, then
// OnPointerDrag on each frame the pointer moved while held, and OnPointerUp on
// release wherever the pointer is. Each pointer (mouse = -1, fingers by id)
// holds its own capture.
class PointerRouter {
 public:
  using Picker = std::function<Component*(const PointerEvent&)>;
  static constexpr int kUiPriority = 0;
  static constexpr int kWorldPriority = 100;
  static constexpr int kMousePointer = -1;

  // Returns an id for RemovePicker. Same priority: first added asks first.
  static int AddPicker(int priority, Picker picker, std::string name = {});
  static void RemovePicker(int id);
  // Names in asking order (for messages and tests).
  static std::vector<std::string> PickerNames();

  // Removes a picker when it goes out of scope (tests).
  class ScopedPicker {
   public:
    ScopedPicker(int priority, Picker picker, std::string name = {})
        : id_(AddPicker(priority, std::move(picker), std::move(name))) {}
    ~ScopedPicker() { RemovePicker(id_); }
    ScopedPicker(const ScopedPicker&) = delete;
    ScopedPicker& operator=(const ScopedPicker&) = delete;

   private:
    int id_;
  };

  // Asks the pickers without delivering anything.
  static Component* Pick(const PointerEvent& e);
  // The object holding a pointer's press (null when none).
  static GameObject* Captured(int pointerId = kMousePointer);

  // Routing, called by Input::Update. Pixels are bottom-left screen positions.
  static void PointerDown(int pointerId, Vec2 pixel);
  static void PointerMove(int pointerId, Vec2 pixel);
  static void PointerUp(int pointerId, Vec2 pixel);
  // Sends the drags of the pointers that moved since the last call.
  static void FlushDrags();
  // Drops every capture without delivering (tests; scene changes).
  static void ReleaseAll();

  // The event a picker sees for a bottom-left screen position.
  static PointerEvent MakeEvent(int pointerId, Vec2 pixel);

  // Watchers see every pointer's press, movement and release as routing
  // does, whoever takes the press (a scratch surface rubs wherever the
  // pointer goes, over world objects too). A press says which picker took
  // it: `takenBy` is that picker's priority, kNotTaken when none did.
  // ReleaseAll ends every pointer at once (Phase::Cancel, no pointer).
  static constexpr int kNotTaken = -1000000;
  struct Signal {
    enum class Phase { Down, Move, Up, Cancel };
    Phase phase = Phase::Down;
    int pointerId = kMousePointer;
    Vec2 pixel;  // bottom-left screen position
    int takenBy = kNotTaken;
  };
  using Watcher = std::function<void(const Signal&)>;
  static int AddWatcher(Watcher watcher);
  static void RemoveWatcher(int id);

  // A watcher held by a component: stops when the holder is destroyed, and a
  // copy of the holder (Instantiate) starts without one.
  class Watch {
   public:
    Watch() = default;
    Watch(const Watch&) {}
    Watch& operator=(const Watch&) { return *this; }
    ~Watch() { Stop(); }
    void Start(Watcher watcher) {
      Stop();
      id_ = AddWatcher(std::move(watcher));
    }
    void Stop() {
      if (id_) RemoveWatcher(id_);
      id_ = 0;
    }
    bool active() const { return id_ != 0; }

   private:
    int id_ = 0;
  };
};

}  // namespace hs
