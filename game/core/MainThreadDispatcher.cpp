#include "game/core/MainThreadDispatcher.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"

namespace hs {
namespace {
Routine ActionRoutine(std::function<void()> action) {
  if (action) action();
  co_await NextFrame();
}
}  // namespace

std::recursive_mutex& MainThreadDispatcher::QueueLock() {
  static std::recursive_mutex m;
  return m;
}

std::deque<Routine>& MainThreadDispatcher::ExecutionQueue() {
  static std::deque<Routine> q;
  return q;
}

MainThreadDispatcher*& MainThreadDispatcher::RegisteredInstance() {
  static MainThreadDispatcher* instance = nullptr;
  return instance;
}

MainThreadDispatcher::~MainThreadDispatcher() {
  std::lock_guard lock(QueueLock());
  if (RegisteredInstance() == this) RegisteredInstance() = nullptr;
}

MainThreadDispatcher& MainThreadDispatcher::Instance() {
  std::lock_guard lock(QueueLock());
  MainThreadDispatcher* d = RegisteredInstance();
  if (!d)
    throw std::runtime_error(
        "MainThreadDispatcher: the main-thread dispatcher object was not found; add a "
        "MainThreadDispatcher to the scene");
  return *d;
}

bool MainThreadDispatcher::Exists() {
  std::lock_guard lock(QueueLock());
  return RegisteredInstance() != nullptr;
}

long& MainThreadDispatcher::Sealed() {
  static long sealed = -1;
  return sealed;
}

void MainThreadDispatcher::SealFrame() {
  std::lock_guard lock(QueueLock());
  Sealed() = static_cast<long>(ExecutionQueue().size());
}

void MainThreadDispatcher::StopSealing() {
  std::lock_guard lock(QueueLock());
  Sealed() = -1;
}

size_t MainThreadDispatcher::PendingCount() {
  std::lock_guard lock(QueueLock());
  return ExecutionQueue().size();
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  Enqueue(ActionRoutine(std::move(action)));
}

void MainThreadDispatcher::Enqueue(Routine routine) {
  std::lock_guard lock(QueueLock());
  ExecutionQueue().push_back(std::move(routine));
}

void MainThreadDispatcher::Awake() {
  std::lock_guard lock(QueueLock());
  if (RegisteredInstance()) return;  // a second dispatcher stays, unregistered
  RegisteredInstance() = this;
  if (dontDestroyOnLoad) gameObject()->DontDestroyOnLoad();
}

void MainThreadDispatcher::Update() {
  std::lock_guard lock(QueueLock());
  auto& q = ExecutionQueue();
  // Only what was queued when the drain began: an entry that queues more
  // (itself, say) runs that next frame instead of holding this one forever.
  size_t n = q.size();
  if (Sealed() >= 0) {
    n = std::min(n, static_cast<size_t>(Sealed()));
    Sealed() = 0;  // a second drain in the same frame runs nothing more
  }
  for (; n > 0 && !q.empty(); --n) {
    Routine r = std::move(q.front());
    q.pop_front();
    StartRoutine(std::move(r));
  }
}

void MainThreadDispatcher::OnDestroy() {
  std::lock_guard lock(QueueLock());
  // Only the registered one unregisters: a stray second dispatcher going away
  // must not leave the working one unreachable.
  if (RegisteredInstance() == this) RegisteredInstance() = nullptr;
}

}  // namespace hs
