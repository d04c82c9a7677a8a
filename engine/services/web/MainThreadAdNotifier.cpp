// The ad networks' notifications on the page, which has no threads: they are
// delivered on the main thread between frames, one at a time, in the order
// they were posted, as the desktop's notification thread delivers them.
#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/web/MainThreadWork.h"
#include "engine/services/AdNotifier.h"

namespace hs {

AdNotifier::~AdNotifier() { Stop(); }

void AdNotifier::Post(std::function<void()> fn) {
  stop_ = false;
  queue_.push_back(std::move(fn));
  web::Defer(this, [this] { Run(); });
}

// Here that means delivering them now, unless this is a notification asking.
void AdNotifier::WaitIdle() { Run(); }

void AdNotifier::Stop() {
  stop_ = true;
  Run();
}

bool AdNotifier::OnNotifierThread() const { return busy_; }

void AdNotifier::Run() {
  if (busy_) return;
  busy_ = true;
  while (!queue_.empty()) {
    std::function<void()> fn = std::move(queue_.front());
    queue_.pop_front();
    try {
      if (fn) fn();
    } catch (const std::exception& e) {
      Log::Error(std::string("[HouseAds] a notification handler failed: ") + e.what());
    }
  }
  busy_ = false;
}

}  // namespace hs
