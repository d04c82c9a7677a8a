#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace hs {

class Component;
class RoutineScheduler;

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, EndOfFrame, Child };

struct RoutineState {
  bool running = true;
};

// A resumable routine: a C++20 coroutine that returns Routine. It does nothing
// until started with Component::StartRoutine (or awaited by another routine).
class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double deadline = 0;
    int suspendFrame = 0;
    std::function<bool()> predicate;
    std::coroutine_handle<promise_type> child;
    std::coroutine_handle<promise_type> parent;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle Release() { return std::exchange(h_, {}); }
  explicit operator bool() const { return static_cast<bool>(h_); }

  // `co_await OtherRoutine()` runs it to completion before going on.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

 private:
  Handle h_;
};

// What StartRoutine returns; used to stop the routine. Empty when default-built.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const {
    auto s = state_.lock();
    return s && s->running;
  }
  explicit operator bool() const { return !state_.expired(); }
  std::shared_ptr<RoutineState> state() const { return state_.lock(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

namespace detail {
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many seconds of game (scaled) time.
struct WaitSeconds : detail::WaitBase {
  explicit WaitSeconds(float s) : seconds(s) {}
  float seconds;
  void await_suspend(Routine::Handle h) const;
};
// Waits this many seconds of real time, whatever the time scale.
struct WaitRealSeconds : detail::WaitBase {
  explicit WaitRealSeconds(float s) : seconds(s) {}
  float seconds;
  void await_suspend(Routine::Handle h) const;
};
struct NextFrame : detail::WaitBase {
  void await_suspend(Routine::Handle h) const;
};
// Resumes after the frame has been rendered.
struct EndOfFrame : detail::WaitBase {
  void await_suspend(Routine::Handle h) const;
};
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return predicate && predicate(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Runs the routines of one scene. Routines belong to a host component and stop
// with it.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component* host, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAll(const Component* host);
  // Frame phases.
  void ResumeFrame();
  void ResumeEndOfFrame();
  size_t Count() const;
  // Seconds of game time until a routine is due (0: one waits on each frame
  // or on a condition; infinity: none waits).
  double NextDue() const;

  // Used by ChildAwaiter: the routine being resumed right now.
  static RoutineScheduler* CurrentScheduler();

 private:
  struct Entry {
    Ref<Component> host;
    Routine::Handle h;
    std::shared_ptr<RoutineState> state;
  };
  friend struct Routine::ChildAwaiter;
  size_t Add(const Ref<Component>& host, Routine::Handle h);
  // Runs entry i until it waits or ends; finishing a child resumes its parent.
  void Step(size_t i);
  void Finish(size_t i);
  void Compact();
  size_t IndexOf(Routine::Handle h) const;

  std::vector<Entry> entries_;
  int depth_ = 0;  // nesting of resume calls; compaction waits for 0
  size_t current_ = SIZE_MAX;
};

}  // namespace hs
