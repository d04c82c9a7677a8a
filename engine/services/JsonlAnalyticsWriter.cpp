// The analytics writer thread: it writes the buffered events once a second.
#include <chrono>

#include "engine/services/JsonlAnalytics.h"

namespace hs {

void JsonlAnalytics::StartWriter() {
  worker_ = std::thread([this] { Run(); });
}

void JsonlAnalytics::StopWriter() {
  {
    std::lock_guard l(m_);
    stop_ = true;
  }
  cv_.notify_all();
  worker_.join();
}

void JsonlAnalytics::Run() {
  std::unique_lock l(m_);
  while (!stop_) {
    cv_.wait_for(l, std::chrono::seconds(1));
    if (stop_) break;
    l.unlock();
    WriteOut();
    l.lock();
  }
}

}  // namespace hs
