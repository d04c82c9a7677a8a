#include "engine/assets/AssetWorker.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include <cstdio>

namespace hs {
namespace {

std::atomic<bool> gStopping{false};

class Worker {
 public:
  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
      // At exit nobody waits for loads: what has not started is dropped, and
      // a long job in progress may stop early (Stopping()).
      done_ += jobs_.size();
      jobs_.clear();
    }
    gStopping.store(true);
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void Run(std::function<void()> job, bool awaited) {
    {
      std::lock_guard lock(mutex_);
      if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
      jobs_.push_back(std::move(job));
      ++queued_;
      if (awaited) awaited_ = queued_;
    }
    wake_.notify_all();
  }

  void WaitIdle() {
    std::unique_lock lock(mutex_);
    // Jobs run in order: the last awaited one done, all before it are too.
    uint64_t target = awaited_;
    idle_.wait(lock, [&] { return done_ >= target; });
  }

 private:
  void Loop() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping with nothing left
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      try {
        job();
      } catch (const std::exception& e) {
        // Not the engine log: its sinks belong to the main thread.
        std::fprintf(stderr, "[AssetWorker] job failed: %s\n", e.what());
      }
      {
        std::lock_guard lock(mutex_);
        ++done_;
      }
      idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> jobs_;
  uint64_t queued_ = 0, done_ = 0;
  uint64_t awaited_ = 0;  // the place in the queue of the last job WaitIdle waits for
  bool stop_ = false;
  std::thread thread_;
};

Worker& TheWorker() {
  static Worker w;
  return w;
}

}  // namespace

void AssetWorker::Run(std::function<void()> job) { TheWorker().Run(std::move(job), true); }
void AssetWorker::RunUnawaited(std::function<void()> job) {
  TheWorker().Run(std::move(job), false);
}
void AssetWorker::WaitIdle() { TheWorker().WaitIdle(); }
bool AssetWorker::Stopping() { return gStopping.load(std::memory_order_relaxed); }

}  // namespace hs
