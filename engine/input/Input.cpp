/*
 * Queues input events as they are fed and applies them once per frame in Update, which turns them
 * into per-frame state for the queries and presses for PointerRouter. Feeding touches only the
 * mutex-guarded queue, while the rest of the shared State is read and written without a lock, so
 * queries and Update belong on one thread. Touches drive their own pointers, and one finger at a
 * time also drives mouse button 0.
 */
#include "engine/input/Input.h"

#include "engine/core/GlobalServices.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerRouter.h"

namespace hs {
namespace {

using Event = InputEvent;

constexpr int kButtons = 3;

// The held sets last across frames; `down`, `up`, their key counterparts and the wheel are cleared
// at the start of each Update.
struct State {
  std::mutex mutex;  // the queue only: feeding may come from another thread
  std::vector<Event> queue;
  Vec2 mouse;
  bool held[kButtons] = {}, down[kButtons] = {}, up[kButtons] = {};
  std::vector<Touch> touches;
  std::set<int> keysHeld, keysDown, keysUp;
  Vec2 wheel;
  bool touchSupported = false;
  // -1 means none, which is why finger ids fed here need to be non-negative.
  int mouseFinger = -1;  // the finger that drives mouse button 0
  std::function<void(const InputEvent&)> observer;
  std::function<void(const std::string&)> commands;
};
// Created on first use, so it's ready even for a call made during static initialisation.
State& S() {
  static State s;
  return s;
}

bool ValidButton(int b) { return b >= 0 && b < kButtons; }

void Push(Event e) {
  std::lock_guard lock(S().mutex);
  S().queue.push_back(e);
}

// Sets an edge only when the state really changes; a repeated press just moves the position. A
// press and release in one frame leave both `down` and `up` true with `held` false, so a quick
// click isn't lost. `route` is false for a finger, whose press already reached PointerRouter under
// its own id.
void MouseButton(State& s, int b, bool down, Vec2 pos, bool route) {
  s.mouse = pos;
  if (down && !s.held[b]) {
    s.held[b] = true;
    s.down[b] = true;
    if (route && b == 0) PointerRouter::PointerDown(PointerRouter::kMousePointer, pos);
  } else if (!down && s.held[b]) {
    s.held[b] = false;
    s.up[b] = true;
    if (route && b == 0) PointerRouter::PointerUp(PointerRouter::kMousePointer, pos);
  }
}

// Skips finished touches because they stay listed until the next Update. If id 0 lifts and lands
// again within a frame, the list holds both, and only the new one may change.
Touch* FindTouch(State& s, int id) {
  for (Touch& t : s.touches)
    if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      return &t;
  return nullptr;
}

// A move for an unknown finger starts a touch, which can happen when CancelAll ended it while it
// stayed on the glass. A lift for an unknown finger does nothing.
void ApplyTouch(State& s, int id, TouchPhase phase, Vec2 pos) {
  Touch* t = FindTouch(s, id);
  if (phase == TouchPhase::Began ||
      (!t && phase != TouchPhase::Ended && phase != TouchPhase::Canceled)) {
    if (t) {
      phase = TouchPhase::Moved;  // already down: a repeat is a move
    } else {
      Touch n;
      n.fingerId = id;
      n.position = pos;
      n.phase = TouchPhase::Began;
      s.touches.push_back(n);
      PointerRouter::PointerDown(id, pos);
      if (s.mouseFinger < 0) {
        s.mouseFinger = id;
        MouseButton(s, 0, true, pos, false);
      }
      return;
    }
  }
  if (!t) return;
  if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) {
    // Adds up all moves of the frame: from x 10 to 14 and then 20 gives a delta of 10.
    t->deltaPosition += pos - t->position;
    t->position = pos;
    // A touch that began this frame keeps Began even if it also moved, so readers don't miss its
    // start.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    PointerRouter::PointerMove(id, pos);
    if (s.mouseFinger == id) s.mouse = pos;
    return;
  }
  t->deltaPosition += pos - t->position;
  t->position = pos;
  // The entry keeps its final phase for the rest of this frame, so readers can see the end before
  // the next Update removes it.
  t->phase = phase;
  PointerRouter::PointerUp(id, pos);
  // Another finger still down doesn't take over the button; the next new touch does.
  if (s.mouseFinger == id) {
    s.mouseFinger = -1;
    MouseButton(s, 0, false, pos, false);
  }
}

}  // namespace

bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().down[b]; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().held[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().up[b]; }
Vec3 Input::mousePosition() { return Vec3(S().mouse); }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int i) {
  if (i < 0 || i >= touchCount()) return {};
  return S().touches[static_cast<size_t>(i)];
}
bool Input::touchSupported() { return S().touchSupported; }
void Input::touchSupported(bool v) { S().touchSupported = v; }
bool Input::GetKeyDown(KeyCode k) { return S().keysDown.count(static_cast<int>(k)) > 0; }
// Only the edge is removed, so GetKey still reads true while the key is held.
void Input::UseKeyDown(KeyCode k) { S().keysDown.erase(static_cast<int>(k)); }
bool Input::GetKey(KeyCode k) { return S().keysHeld.count(static_cast<int>(k)) > 0; }
bool Input::GetKeyUp(KeyCode k) { return S().keysUp.count(static_cast<int>(k)) > 0; }
// Touches count through mouse button 0, so a second finger landing beside the first doesn't
// register.
bool Input::anyKeyDown() {
  const State& s = S();
  return !s.keysDown.empty() || s.down[0] || s.down[1] || s.down[2];
}
Vec2 Input::mouseScrollDelta() { return S().wheel; }

void Input::FeedMouseMove(Vec2 pixel) {
  Push({Event::Kind::MouseMove, 0, false, pixel, TouchPhase::Began, {}});
}
void Input::FeedMouseButton(int button, bool down, Vec2 pixel) {
  if (ValidButton(button))
    Push({Event::Kind::MouseButton, button, down, pixel, TouchPhase::Began, {}});
}
void Input::FeedMouseWheel(Vec2 delta) {
  Push({Event::Kind::Wheel, 0, false, delta, TouchPhase::Began, {}});
}
void Input::FeedTouch(int fingerId, TouchPhase phase, Vec2 pixel) {
  Push({Event::Kind::Touch, fingerId, false, pixel, phase, {}});
}
void Input::FeedKey(KeyCode key, bool down) {
  Push({Event::Kind::Key, static_cast<int>(key), down, {}, TouchPhase::Began, {}});
}
void Input::FeedCancelAll() {
  Push({Event::Kind::CancelAll, 0, false, {}, TouchPhase::Canceled, {}});
}
// Filtered because `code` later indexes the button arrays in State.
void Input::Feed(const InputEvent& e) {
  if (e.kind == Event::Kind::MouseButton && !ValidButton(e.code)) return;
  Push(e);
}
void Input::FeedCommand(std::string command) {
  Event e;
  e.kind = Event::Kind::Command;
  e.command = std::move(command);
  Push(std::move(e));
}
void Input::SetCommandHandler(std::function<void(const std::string&)> handler) {
  S().commands = std::move(handler);
}
void Input::SetObserver(std::function<void(const InputEvent&)> observer) {
  S().observer = std::move(observer);
}

// First ends last frame's edges, then applies the queued events in order, then sends the drags.
// Clearing must come first, or the edges set by this frame's events would be wiped before anyone
// reads them.
void Input::Update() {
  State& s = S();
  // A pointer handler that ran the frame's input again would apply events twice.
  static bool updating = false;
  HS_ASSERT(!updating, "Input::Update re-entered from a pointer handler");
  updating = true;
  // Clears the flag on every way out, including an exception thrown by a handler.
  struct Done {
    ~Done() { updating = false; }
  } done;
  for (int b = 0; b < kButtons; ++b) s.down[b] = s.up[b] = false;
  s.keysDown.clear();
  s.keysUp.clear();
  s.wheel = {};
  s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                 [](const Touch& t) {
                                   return t.phase == TouchPhase::Ended ||
                                          t.phase == TouchPhase::Canceled;
                                 }),
                  s.touches.end());
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  // The queue is swapped out so the lock isn't held while handlers run: one that feeds an event
  // would otherwise block on the mutex. Events fed meanwhile wait for the next Update.
  std::vector<Event> events;
  {
    std::lock_guard lock(s.mutex);
    events.swap(s.queue);
  }
  for (const Event& e : events) {
    // Observed before it is applied, so a recording has the event ahead of anything its handlers
    // cause.
    if (s.observer) s.observer(e);
    switch (e.kind) {
      case Event::Kind::MouseMove:
        s.mouse = e.pos;
        PointerRouter::PointerMove(PointerRouter::kMousePointer, e.pos);
        break;
      case Event::Kind::MouseButton:
        // Moves the pointer first when the button will change, so the router knows the position of
        // the press or release. A drag from (10, 10) released at (50, 40) still reports the move
        // to (50, 40).
        if (e.code == 0 && s.held[0] != e.down)
          PointerRouter::PointerMove(PointerRouter::kMousePointer, e.pos);
        MouseButton(s, e.code, e.down, e.pos, true);
        break;
      case Event::Kind::Wheel:
        s.wheel += e.pos;
        break;
      case Event::Kind::Touch:
        ApplyTouch(s, e.code, e.phase, e.pos);
        break;
      case Event::Kind::Key:
        // Repeats don't make a new edge, since a key already held is ignored.
        if (e.down && !s.keysHeld.count(e.code)) {
          s.keysHeld.insert(e.code);
          s.keysDown.insert(e.code);
        } else if (!e.down && s.keysHeld.count(e.code)) {
          s.keysHeld.erase(e.code);
          s.keysUp.insert(e.code);
        }
        break;
      case Event::Kind::Command:
        if (s.commands) s.commands(e.command);
        break;
      case Event::Kind::CancelAll: {
        for (int b = 0; b < kButtons; ++b) MouseButton(s, b, false, s.mouse, true);
        // Ids are copied first because ApplyTouch changes the phases this loop tests. They were
        // live when gathered, so FindTouch is expected to return an entry for each.
        std::vector<int> ids;
        for (const Touch& t : s.touches)
          if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            ids.push_back(t.fingerId);
        for (int id : ids) ApplyTouch(s, id, TouchPhase::Canceled, FindTouch(s, id)->position);
        // Each held key gets its release edge before the set is emptied, so GetKeyUp reads true
        // this frame.
        for (int k : s.keysHeld) s.keysUp.insert(k);
        s.keysHeld.clear();
        break;
      }
    }
  }
  // Runs after all events, so several moves in one frame make one drag.
  PointerRouter::FlushDrags();
}

// The pump runs first so that what it feeds is applied in the same frame.
void Input::Install(Scene& scene, std::function<void()> platformPump) {
  scene.hooks.pollEvents = [pump = std::move(platformPump)] {
    if (pump) pump();
    Input::Update();
  };
}

void Input::Reset() {
  State& s = S();
  {
    std::lock_guard lock(s.mutex);
    s.queue.clear();
  }
  for (int b = 0; b < kButtons; ++b) s.held[b] = s.down[b] = s.up[b] = false;
  s.mouse = {};
  s.touches.clear();
  s.keysHeld.clear();
  s.keysDown.clear();
  s.keysUp.clear();
  s.wheel = {};
  s.mouseFinger = -1;
  // The observer and command handler go too, so whoever needs them must set them again after a
  // reset.
  s.observer = nullptr;
  s.commands = nullptr;
  PointerRouter::ReleaseAll();
}

HS_REGISTER_RESET(Input, GlobalServices::kInput, [] { Input::Reset(); })

}  // namespace hs
