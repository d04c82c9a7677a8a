/*
 * Saves files on one worker thread while callers carry on. Write queues bytes under their path,
 * the worker saves the oldest path through AtomicFile, and failures wait in a list until Report or
 * Flush logs them on the calling thread. One mutex guards the shared state and is released during
 * the disk write.
 */
#include "engine/platform/BackgroundWrites.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace hs {
namespace {

class Writer {
 public:
  ~Writer() {
    {
      std::lock_guard l(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    // Run returns only when the queue is empty, so the join waits for writes still queued.
    if (thread_.joinable()) thread_.join();
  }

  void Push(const std::string& path, std::string bytes, std::string failure, LogLevel level) {
    {
      std::lock_guard l(mutex_);
      // A waiting path keeps its place and takes the newer bytes: A, B, A queued together writes
      // the second A, then B.
      auto [it, fresh] = pending_.try_emplace(path);
      it->second = {std::move(bytes), std::move(failure), level};
      if (fresh) order_.push_back(path);
      // The first push starts the thread; holding the lock prevents two starts.
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
  }

  void Flush() {
    std::unique_lock l(mutex_);
    // busy_ covers the write in progress, whose path has already left order_.
    idle_.wait(l, [this] { return order_.empty() && !busy_; });
  }

  std::vector<LogEntry> TakeFailures() {
    std::lock_guard l(mutex_);
    return std::exchange(failures_, {});
  }

 private:
  struct Pending {
    std::string bytes, failure;
    LogLevel level = LogLevel::Error;
  };

  void Run() {
    std::unique_lock l(mutex_);
    for (;;) {
      wake_.wait(l, [this] { return stopping_ || !order_.empty(); });
      if (order_.empty()) return;  // stopping with nothing left to write
      std::string path = std::move(order_.front());
      order_.pop_front();
      Pending p = std::move(pending_[path]);
      // Erased before the write, so a push of the same path meanwhile queues it again instead of
      // being lost.
      pending_.erase(path);
      busy_ = true;
      l.unlock();
      std::string error;
      bool ok = AtomicFile::Write(path, p.bytes, &error);
      l.lock();
      if (!ok) failures_.push_back({p.level, p.failure + error, {}});
      busy_ = false;
      if (order_.empty()) idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::string> order_;           // paths waiting, first handed over first
  std::map<std::string, Pending> pending_;  // the newest bytes of each
  std::vector<LogEntry> failures_;
  bool busy_ = false, stopping_ = false;
  std::thread thread_;
};

Writer& TheWriter() {
  static Writer w;
  return w;
}

}  // namespace

void BackgroundWrites::Write(const std::string& path, std::string bytes, std::string failure,
                             LogLevel level) {
  TheWriter().Push(path, std::move(bytes), std::move(failure), level);
}

void BackgroundWrites::Flush() {
  // Waits first, so that Report includes failures from the writes just finished.
  TheWriter().Flush();
  Report();
}

void BackgroundWrites::Report() {
  for (const LogEntry& e : TheWriter().TakeFailures()) Log::Write(e.level, e.message);
}

}  // namespace hs
