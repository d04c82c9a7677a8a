// The web build's asset worker. A page without cross-origin isolation has no
// threads, so a job runs at once on the main thread; its completion still
// reaches the caller through the scene's post box on a later frame, as on
// every other platform.
#include <cstdio>
#include <exception>

#include "engine/assets/AssetWorker.h"

namespace hs {

void AssetWorker::Run(std::function<void()> job) {
  try {
    job();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "[AssetWorker] job failed: %s\n", e.what());
  }
}

void AssetWorker::RunUnawaited(std::function<void()> job) { Run(std::move(job)); }

void AssetWorker::WaitIdle() {}

// A page ends with its tab: no job is ever cut short.
bool AssetWorker::Stopping() { return false; }

}  // namespace hs
