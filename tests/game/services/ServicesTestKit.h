#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "game/data/DataManager.h"
#include "game/services/AnalyticsManager.h"
#include "tests/support/HeadlessWorld.h"

namespace hs::test {

// A game scene's service side: the analytics manager and a data manager with an
// empty catalog, so that the first frame runs the real start-up call.
class ServicesWorld : public HeadlessWorld {
 protected:
  void SetUp() override { DataManager::ClearOnDataLoaded(); }
  void TearDown() override {
    AnalyticsManager::SetSink({});
    DataManager::ClearOnDataLoaded();
  }

  void MakeManagers() {
    analytics = Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    data = Create("DataManager")->AddComponent<DataManager>();
    data->StagesAsset(std::make_shared<StagesAsset>());
  }

  // Frames until `done` holds. The services answer from worker threads (and
  // sockets), so this also waits for them in real time, briefly, up to a bound.
  bool FramesUntil(const std::function<bool()>& done, double seconds = 10) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      Frame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  // Starts the managers and waits for the remote values to be applied (or
  // the start to give up).
  bool StartAndSettle() {
    MakeManagers();
    return FramesUntil([&] {
      return log().Contains("levelPlayToShowAds") || log().Contains("Could not resolve");
    });
  }

  AnalyticsManager* analytics = nullptr;
  DataManager* data = nullptr;
};

}  // namespace hs::test
