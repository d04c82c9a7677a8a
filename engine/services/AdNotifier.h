#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace hs {

// The thread on which the local ad networks deliver their notifications, as a
// phone's ad SDK does from its own threads. Notifications run one at a time in
// the order they were posted. The thread starts with the first notification.
class AdNotifier {
 public:
  AdNotifier() = default;
  ~AdNotifier();
  AdNotifier(const AdNotifier&) = delete;
  AdNotifier& operator=(const AdNotifier&) = delete;

  // Any thread.
  void Post(std::function<void()> fn);
  // Blocks until every notification posted so far has been delivered.
  void WaitIdle();
  // Delivers what is queued, then ends the thread (a later Post starts it again).
  void Stop();
  // Whether the caller is the delivering thread.
  bool OnNotifierThread() const;

 private:
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> queue_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;
  std::thread::id threadId_;
};

}  // namespace hs
