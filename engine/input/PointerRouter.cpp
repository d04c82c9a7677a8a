/*
 * Gives each pointer's press to one object and keeps sending that pointer's drags and release
 * there. A press asks the pickers, tells the watchers, stores the winner's object as a capture
 * under the pointer id and then runs its hooks. Moves only mark the capture; FlushDrags turns the
 * mark into one drag, and PointerUp ends the capture. Hooks, pickers and watchers may call back
 * in, so lists are copied or searched again around those calls. Standard exceptions they throw are
 * logged and the rest carry on.
 */
#include "engine/input/PointerRouter.h"

#include <algorithm>
#include <exception>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace hs {
namespace {

struct Entry {
  int id, priority;
  PointerRouter::Picker pick;
  std::string name;
};

// `last` is where the press or the latest flushed drag happened, `pending` the newest position,
// and `moved` whether the two differ.
struct Capture {
  Ref<GameObject> object;
  Vec2 last, pending;
  bool moved = false;
};

struct WatcherEntry {
  int id;
  PointerRouter::Watcher watch;
};

struct State {
  std::vector<Entry> pickers;
  // Pickers and watchers share this counter. It starts at 1 because Watch uses 0 to mean that it
  // holds no watcher.
  int nextId = 1;
  std::map<int, Capture> captures;
  std::vector<WatcherEntry> watchers;
};
State& S() {
  static State s;
  return s;
}

enum class Hook { Down, Drag, Up };

void Deliver(GameObject* go, Hook hook, const PointerEvent& e) {
  if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return;
  // A hook may add or remove components: take weak copies first.
  std::vector<Ref<Component>> targets;
  // The list is fixed before the first hook runs, so a component added by a hook does not get this
  // event.
  for (const auto& c : go->components()) targets.emplace_back(c.get());
  for (const Ref<Component>& ref : targets) {
    Component* c = ref.get();
    // Checked again before each call, because an earlier hook may have removed or disabled this
    // component or deactivated the object.
    if (!c || !c->enabled() || !go->activeInHierarchy()) continue;
    try {
      switch (hook) {
        case Hook::Down:
          c->OnPointerDown(e);
          break;
        case Hook::Drag:
          c->OnPointerDrag(e);
          break;
        case Hook::Up:
          c->OnPointerUp(e);
          break;
      }
    } catch (const std::exception& ex) {
      Log::Error(std::string("Pointer hook of ") + c->TypeName() + " failed: " + ex.what(), go);
    }
  }
}

using Phase = PointerRouter::Signal::Phase;

// Only a press passes `takenBy`; other phases leave it at kNotTaken, which there says nothing
// about who holds the pointer.
void Notify(Phase phase, int pointerId, Vec2 pixel, int takenBy = PointerRouter::kNotTaken) {
  if (S().watchers.empty()) return;
  PointerRouter::Signal signal{phase, pointerId, pixel, takenBy};
  // A watcher may add or remove watchers: ask the ones present now that are
  // still there when their turn comes.
  std::vector<int> ids;
  for (const WatcherEntry& w : S().watchers) ids.push_back(w.id);
  for (int id : ids) {
    auto& list = S().watchers;
    auto it =
        std::find_if(list.begin(), list.end(), [id](const WatcherEntry& w) { return w.id == id; });
    if (it == list.end()) continue;
    // Calls a copy, so a watcher that removes itself does not destroy the function while it is
    // running.
    PointerRouter::Watcher watch = it->watch;
    try {
      watch(signal);
    } catch (const std::exception& ex) {
      Log::Error(std::string("Pointer watcher failed: ") + ex.what());
    }
  }
}

// The picker that takes a press, and its priority.
std::pair<Component*, int> PickWithPriority(const PointerEvent& e) {
  // Because of the copy, a picker removed during this press may still be asked.
  auto list = S().pickers;  // a picker may change the list
  for (const Entry& entry : list) {
    try {
      // A component that is destroyed or has no object does not count as an answer, and the next
      // picker is asked. The same happens after a picker throws.
      if (Component* c = entry.pick(e); c && !c->IsDestroyed() && c->gameObject())
        return {c, entry.priority};
    } catch (const std::exception& ex) {
      Log::Error("Pointer picker " + entry.name + " failed: " + ex.what());
    }
  }
  return {nullptr, PointerRouter::kNotTaken};
}

}  // namespace

int PointerRouter::AddWatcher(Watcher watcher) {
  State& s = S();
  int id = s.nextId++;
  s.watchers.push_back({id, std::move(watcher)});
  return id;
}

void PointerRouter::RemoveWatcher(int id) {
  auto& l = S().watchers;
  l.erase(std::remove_if(l.begin(), l.end(), [id](const WatcherEntry& w) { return w.id == id; }),
          l.end());
}

int PointerRouter::AddPicker(int priority, Picker picker, std::string name) {
  State& s = S();
  int id = s.nextId++;
  // upper_bound places a new entry after those of equal priority. With 0, 100, 100 in the list,
  // another 0 goes in at index 1 and another 100 at the end.
  auto it = std::upper_bound(s.pickers.begin(), s.pickers.end(), priority,
                             [](int p, const Entry& e) { return p < e.priority; });
  s.pickers.insert(it, {id, priority, std::move(picker), std::move(name)});
  return id;
}

void PointerRouter::RemovePicker(int id) {
  auto& l = S().pickers;
  l.erase(std::remove_if(l.begin(), l.end(), [id](const Entry& e) { return e.id == id; }), l.end());
}

std::vector<std::string> PointerRouter::PickerNames() {
  std::vector<std::string> out;
  for (const Entry& e : S().pickers) out.push_back(e.name);
  return out;
}

Component* PointerRouter::Pick(const PointerEvent& e) { return PickWithPriority(e).first; }

GameObject* PointerRouter::Captured(int pointerId) {
  auto it = S().captures.find(pointerId);
  return it == S().captures.end() ? nullptr : it->second.object.get();
}

// screenPosition is measured from the top, so y is flipped: on a 720 pixel high screen, 100
// becomes 620. The world position is worked out from the unflipped pixel. With no main camera a
// default view is used, so it is filled in either way.
PointerEvent PointerRouter::MakeEvent(int pointerId, Vec2 pixel) {
  PointerEvent e;
  e.pointerId = pointerId;
  e.screenPosition = {pixel.x, static_cast<float>(Screen::height()) - pixel.y};
  if (Camera* cam = Camera::main())
    e.worldPosition = cam->ScreenToWorldPoint(Vec3(pixel)).xy();
  else
    e.worldPosition = Camera::DefaultView(Screen::width(), Screen::height()).PixelToWorld(pixel);
  return e;
}

void PointerRouter::PointerDown(int pointerId, Vec2 pixel) {
  // The earlier holder gets its release before anyone is picked for the new press.
  if (S().captures.count(pointerId)) PointerUp(pointerId, pixel);  // a lost release
  PointerEvent e = MakeEvent(pointerId, pixel);
  auto [picked, priority] = PickWithPriority(e);
  Notify(Phase::Down, pointerId, pixel, priority);
  if (!picked) return;
  GameObject* go = picked->gameObject();
  // Stored before the hooks run, so Captured already names this object inside OnPointerDown.
  Capture& c = S().captures[pointerId];
  c.object = go;
  // Both start at the press, so a pointer that stays put causes no drag.
  c.last = c.pending = pixel;
  c.moved = false;
  Deliver(go, Hook::Down, e);
}

void PointerRouter::PointerMove(int pointerId, Vec2 pixel) {
  Notify(Phase::Move, pointerId, pixel);
  auto it = S().captures.find(pointerId);
  if (it == S().captures.end()) return;
  it->second.pending = pixel;
  // Compared with the last delivered position, not the previous move: going from x 10 to 14 and
  // back to 10 before a flush sends no drag.
  it->second.moved = !(pixel == it->second.last);
}

void PointerRouter::FlushDrags() {
  // Copied out first, because a drag hook may start or end captures and upset a loop over the map.
  std::vector<std::pair<int, Vec2>> moved;
  for (auto& [id, c] : S().captures)
    if (c.moved) moved.emplace_back(id, c.pending);
  for (auto& [id, pixel] : moved) {
    // An earlier hook in this loop may have released this pointer, so its capture is looked up
    // again.
    auto it = S().captures.find(id);
    if (it == S().captures.end()) continue;
    // Updated before delivery, as the iterator may no longer be valid once the hooks have run.
    it->second.moved = false;
    it->second.last = pixel;
    Deliver(it->second.object.get(), Hook::Drag, MakeEvent(id, pixel));
  }
}

void PointerRouter::PointerUp(int pointerId, Vec2 pixel) {
  Notify(Phase::Up, pointerId, pixel);
  auto it = S().captures.find(pointerId);
  if (it == S().captures.end()) return;
  // Object and flag are copied because the entry is erased before any hook runs. Inside the hooks
  // the pointer is already free, and a new press made there is not wiped afterwards.
  Ref<GameObject> go = it->second.object;
  bool moved = it->second.moved;
  S().captures.erase(it);
  // The last movement first, so the drag sees where the release happens.
  if (moved) Deliver(go.get(), Hook::Drag, MakeEvent(pointerId, pixel));
  Deliver(go.get(), Hook::Up, MakeEvent(pointerId, pixel));
}

// Captures are cleared before watchers are told, so a watcher that asks Captured finds none.
void PointerRouter::ReleaseAll() {
  S().captures.clear();
  Notify(Phase::Cancel, kMousePointer, {});
}

}  // namespace hs
