// The remote config's background work, one thread a job.
#include "engine/services/LocalRemoteConfig.h"

namespace hs {

void LocalRemoteConfig::Spawn(std::function<void()> work) {
  std::lock_guard l(m_);
  workers_.emplace_back(std::move(work));
}

void LocalRemoteConfig::JoinWorkers() {
  std::vector<std::thread> workers;
  {
    std::lock_guard l(m_);
    workers = std::move(workers_);
  }
  for (auto& t : workers)
    if (t.joinable()) t.join();
}

}  // namespace hs
