/*
 * Runs posted functions one by one on a worker thread that starts on demand. One mutex guards the
 * queue, the flags and the thread handle; Run lets go of it while waiting and while a function
 * runs, so a handler may call Post itself.
 */
#include "engine/services/AdNotifier.h"

#include <exception>

#include "engine/core/Log.h"

namespace hs {

AdNotifier::~AdNotifier() { Stop(); }

void AdNotifier::Post(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(fn));
  if (!thread_.joinable()) {
    stop_ = false;
    // Run first waits for the mutex held here, so threadId_ is set before any function runs.
    thread_ = std::thread([this] { Run(); });
    threadId_ = thread_.get_id();
  }
  wake_.notify_one();
}

void AdNotifier::WaitIdle() {
  std::unique_lock lock(mutex_);
  // A function waiting here for its own end would never wake.
  if (!thread_.joinable() || std::this_thread::get_id() == threadId_) return;
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void AdNotifier::Stop() {
  std::thread t;
  {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable() || std::this_thread::get_id() == threadId_) return;
    stop_ = true;
    wake_.notify_one();
    // Moved out to be joined without the lock, because Run needs the mutex to empty the queue.
    t = std::move(thread_);
  }
  t.join();
  std::lock_guard lock(mutex_);
  threadId_ = {};
}

bool AdNotifier::OnNotifierThread() const {
  std::lock_guard lock(mutex_);
  return thread_.joinable() && std::this_thread::get_id() == threadId_;
}

void AdNotifier::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) break;  // stopping with nothing left
    std::function<void()> fn = std::move(queue_.front());
    queue_.pop_front();
    // Off the queue but not finished, so WaitIdle must still wait for it.
    busy_ = true;
    lock.unlock();
    try {
      if (fn) fn();
    } catch (const std::exception& e) {
      // A notification handler must not take the network's thread down.
      Log::Error(std::string("[HouseAds] a notification handler failed: ") + e.what());
    }
    fn = nullptr;  // its captures go before the next one runs
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
  busy_ = false;
  idle_.notify_all();
}

}  // namespace hs
