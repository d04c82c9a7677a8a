/*
 * Drives coroutines from frame to frame. Start adds an entry and runs it at once to its first
 * wait; the awaiters note in the promise what the routine waits for, and ResumeFrame or
 * ResumeEndOfFrame tests that note and calls Step again. An awaited routine becomes an entry of
 * its own, and Finish resumes the parent when it ends. Stopping just clears the shared `running`
 * flag; Compact destroys the stopped frames later, when `depth_` is 0.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace hs {
namespace {
thread_local RoutineScheduler* tScheduler = nullptr;

// The frame number makes NextFrame wait a full turn: a routine that suspends during Update of
// frame 10 meets ResumeFrame in that same frame, where 10 > 10 fails, and resumes in frame 11.
// Deadlines are absolute, so WaitSeconds(2) at time 5 stores 7.
void Suspend(Routine::Handle h, WaitKind kind, double deadline = 0) {
  auto& p = h.promise();
  p.wait = kind;
  p.deadline = deadline;
  p.suspendFrame = Time::frameCount();
}
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const {
  Suspend(h, WaitKind::Seconds, Time::timeAsDouble() + seconds);
}
void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  Suspend(h, WaitKind::RealSeconds, Time::realtimeAsDouble() + seconds);
}
void NextFrame::await_suspend(Routine::Handle h) const { Suspend(h, WaitKind::NextFrame); }
void EndOfFrame::await_suspend(Routine::Handle h) const { Suspend(h, WaitKind::EndOfFrame); }
void WaitUntil::await_suspend(Routine::Handle h) {
  Suspend(h, WaitKind::Until);
  h.promise().predicate = std::move(predicate);
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  RoutineScheduler* s = RoutineScheduler::CurrentScheduler();
  if (!s || s->current_ >= s->entries_.size()) {
    // Not inside a scheduled routine: run the child inline to its end is
    // impossible without a scheduler, so drop it.
    Log::Error("A routine awaited another routine outside of a running routine; it was dropped");
    child.destroy();
    return false;
  }
  // The child takes over the parent's host, so StopAll on that host ends both.
  Ref<Component> host = s->entries_[s->current_].host;
  size_t idx = s->Add(host, child);
  // Held by value because the child may end inside Step, which frees its frame and may grow
  // `entries_`. Its `parent` is still unset then, so Finish resumes nobody, and returning false
  // lets the parent continue.
  auto state = s->entries_[idx].state;
  s->Step(idx);
  if (!state->running) return false;  // finished (or failed) at once: go on
  child.promise().parent = parent;
  Suspend(parent, WaitKind::Child);
  parent.promise().child = child;
  return true;
}

RoutineScheduler* RoutineScheduler::CurrentScheduler() { return tScheduler; }

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e.h) {
      e.state->running = false;
      e.h.destroy();
    }
}

size_t RoutineScheduler::Add(const Ref<Component>& host, Routine::Handle h) {
  entries_.push_back(Entry{host, h, std::make_shared<RoutineState>()});
  return entries_.size() - 1;
}

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  size_t idx = Add(Ref<Component>(host), h);
  std::weak_ptr<RoutineState> state = entries_[idx].state;
  Step(idx);
  // Sweeps at sizes 128, 192 and so on, so that routines which finish at once don't pile up
  // between frames. `idx` may be stale afterwards, hence the state taken before.
  if (depth_ == 0 && entries_.size() > 64 && entries_.size() % 64 == 0) Compact();
  return RoutineHandle(state);
}

void RoutineScheduler::Step(size_t i) {
  // Copied, not referenced: the routine may start others and reallocate `entries_`. The raised
  // `depth_` keeps Compact from destroying this frame or shifting index i before `done()` is read.
  Routine::Handle h = entries_[i].h;
  if (!h || !entries_[i].state->running) return;
  RoutineScheduler* prevScheduler = tScheduler;
  size_t prevCurrent = current_;
  tScheduler = this;
  current_ = i;
  ++depth_;
  h.promise().wait = WaitKind::None;
  h.promise().predicate = nullptr;
  h.resume();
  --depth_;
  tScheduler = prevScheduler;
  current_ = prevCurrent;
  if (h.done()) Finish(i);
}

void RoutineScheduler::Finish(size_t i) {
  Entry& e = entries_[i];
  Routine::Handle h = e.h;
  auto& p = h.promise();
  Routine::Handle parent = p.parent;
  bool failed = false;
  if (p.error) {
    failed = true;
    std::string what = "unknown error";
    try {
      std::rethrow_exception(p.error);
    } catch (const std::exception& ex) {
      what = ex.what();
    } catch (...) {
    }
    Component* host = e.host.get();
    Log::Error("A routine stopped with an error: " + what, host);
  }
  e.state->running = false;
  e.h = {};
  h.destroy();
  if (!parent) return;
  size_t pi = IndexOf(parent);
  if (pi == SIZE_MAX || !entries_[pi].state->running) return;
  parent.promise().child = {};
  // A parent suspended on a failed child is stopped, not resumed. Its `child` was cleared above,
  // so Stop does not look for the finished one.
  if (failed) {
    Stop(RoutineHandle(entries_[pi].state));
    return;
  }
  Step(pi);
}

size_t RoutineScheduler::IndexOf(Routine::Handle h) const {
  for (size_t i = entries_.size(); i-- > 0;)
    if (entries_[i].h == h) return i;
  return SIZE_MAX;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  auto state = handle.state();
  if (!state || !state->running) return;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].state != state) continue;
    state->running = false;
    // A parent waiting on a child takes the child down with it.
    Routine::Handle h = entries_[i].h;
    if (h && h.promise().wait == WaitKind::Child && h.promise().child) {
      size_t ci = IndexOf(h.promise().child);
      if (ci != SIZE_MAX) Stop(RoutineHandle(entries_[ci].state));
    }
    break;
  }
  // Inside a resume the stopped routine may be the one calling, so its frame has to outlive this
  // call.
  if (depth_ == 0) Compact();
}

// Compares live pointers, so it must run before the host is marked dead; after that GetObject
// gives null and no longer matches.
void RoutineScheduler::StopAll(const Component* host) {
  for (auto& e : entries_)
    if (e.state->running && e.host.GetObject() == host) e.state->running = false;
  if (depth_ == 0) Compact();
}

void RoutineScheduler::ResumeFrame() {
  // Routines added during the pass lie beyond n; they already ran to their first wait.
  const size_t n = entries_.size();
  const int frame = Time::frameCount();
  const double now = Time::timeAsDouble();
  const double real = Time::realtimeAsDouble();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (!e.h || !e.state->running) continue;
    // A routine started without a host was never set and keeps running; only a host that has died
    // ends its routines.
    if (e.host.WasSet() && !e.host) {
      e.state->running = false;
      continue;
    }
    auto& p = e.h.promise();
    bool ready = false;
    switch (p.wait) {
      case WaitKind::NextFrame:
        ready = frame > p.suspendFrame;
        break;
      case WaitKind::Seconds:
        ready = now >= p.deadline;
        break;
      case WaitKind::RealSeconds:
        ready = real >= p.deadline;
        break;
      case WaitKind::Until:
        ready = !p.predicate || p.predicate();
        break;
      case WaitKind::None:
        ready = true;
        break;
      case WaitKind::EndOfFrame:
      case WaitKind::Child:
        break;
    }
    if (ready) Step(i);
  }
  Compact();
}

double RoutineScheduler::NextDue() const {
  double due = std::numeric_limits<double>::infinity();
  const double now = Time::timeAsDouble(), real = Time::realtimeAsDouble();
  const double scale = Time::timeScale();
  for (const Entry& e : entries_) {
    if (!e.h || !e.state->running) continue;
    const auto& p = e.h.promise();
    switch (p.wait) {
      case WaitKind::Seconds:
        // Converts game time to real time: 2 seconds left at scale 0.5 give 4. At scale 0 the wait
        // cannot elapse, so it is left out.
        if (scale > 0) due = std::min(due, std::max(0.0, (p.deadline - now) / scale));
        break;
      case WaitKind::RealSeconds:
        due = std::min(due, std::max(0.0, p.deadline - real));
        break;
      case WaitKind::Child:
        break;  // its child says
      default:
        return 0;
    }
  }
  return due;
}

void RoutineScheduler::ResumeEndOfFrame() {
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (!e.h || !e.state->running || e.h.promise().wait != WaitKind::EndOfFrame) continue;
    if (e.host.WasSet() && !e.host) {
      e.state->running = false;
      continue;
    }
    Step(i);
  }
  Compact();
}

void RoutineScheduler::Compact() {
  if (depth_ != 0) return;
  size_t out = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.h && !e.state->running) {
      e.h.destroy();
      e.h = {};
    }
    if (!e.h) continue;
    if (out != i) entries_[out] = std::move(e);
    ++out;
  }
  entries_.resize(out);
}

size_t RoutineScheduler::Count() const {
  size_t n = 0;
  for (const auto& e : entries_)
    if (e.h && e.state->running) ++n;
  return n;
}

}  // namespace hs
