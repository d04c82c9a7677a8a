#pragma once
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/AppOpenAdNetwork.h"
#include "engine/services/HouseAdConfig.h"
#include "engine/services/HouseAdCore.h"
#include "engine/services/HouseAdNetwork.h"
#include "engine/services/HouseAdPanel.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AltNetworkHelper.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/DirectNetwork.h"
#include "game/ads/MediationHelper.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/data/DataManager.h"
#include "game/data/StagesAsset.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AttributionHelper.h"
#include "tests/game/ads/AdState.h"
#include "tests/support/HeadlessWorld.h"

namespace hs::test {

// A world with the ad facade, the adapters and the local networks, on the
// manual clock. Loads are instant and starts take no time unless a test says
// otherwise; AdStep waits for the network's thread after every frame, so what
// a frame sent has been handed to the main-thread queue before the next one.
class AdsTest : public HeadlessWorld {
 protected:
  void SetUp() override {
    ResetAds();
    config.loadMs = 0;
    config.initMs = 0;
    config.interstitialSeconds = 5;
    config.rewardedSeconds = 10;
    config.appOpenSeconds = 3;
    HouseAdConfig::Set(config);
    mainThread = std::this_thread::get_id();
    AnalyticsManager::SetSink([this](const std::string& name, const AnalyticsManager::Params& p) {
      std::string line = name;
      for (const auto& [k, v] : p) line += " " + k + "=" + v;
      events.push_back(line);
    });
    AttributionHelper::SetSink(
        [this](AttributionHelper::eventId id) { events.push_back(AttributionHelper::Name(id)); });
    Create("MainThreadDispatcher")->AddComponent<MainThreadDispatcher>();
  }
  void TearDown() override {
    // Whatever the network still sends lands in the queue and runs now, so
    // nothing of this test reaches the next one.
    for (int i = 0; i < 5; ++i) AdFrame();
    ResetAds();
    AnalyticsManager::SetSink({});
    AttributionHelper::SetSink({});
  }
  static void ResetAds() { ResetAdState(); }

  void Configure(const std::function<void(HouseAdConfig&)>& edit) {
    edit(config);
    HouseAdConfig::Set(config);
  }
  void AdFrame() {
    Frame();
    HouseAdCore::Get().notifier().WaitIdle();
  }
  void AdStep(float seconds) {
    int n = static_cast<int>(seconds / frameSeconds + 0.5f);
    for (int i = 0; i < n; ++i) AdFrame();
  }
  // Frames until `done` holds (at most `limit` seconds); the clock time it took.
  float StepUntil(const std::function<bool()>& done, float limit = 30) {
    double start = now();
    while (!done() && now() - start < limit) AdFrame();
    return static_cast<float>(now() - start);
  }
  double now() { return scene().manualClock()->Now(); }

  // The save data with `stages` levels, the current one being `level`.
  DataManager* MakeData(int level, int stages = 20) {
    StagesAsset::List list;
    for (int i = 0; i < stages; ++i) {
      auto s = std::make_shared<StageData>();
      s->index = i;
      s->level = i + 1;
      s->name = "Level_" + std::to_string(i + 1);
      s->id = s->name;
      s->isUnlocked = i < level;
      s->isSelected = i + 1 == level;
      list.push_back(s);
    }
    data = Create("DataManager")->AddComponent<DataManager>();
    data->StagesAsset(std::make_shared<StagesAsset>(list));
    return data;
  }
  void SetLevel(int level) { data->CurrentStage(data->StagesAsset()->StageStatus(level - 1)); }

  template <class T>
  T* MakeAdapter(const std::string& prefix) {
    GameObject* g = Create(T::kTypeName);
    g->SetActive(false);
    T* a = g->template AddComponent<T>();
    a->sdkKey = prefix + "-key";
    a->interIdANDROID = prefix + "-inter";
    a->rewardIdANDROID = prefix + "-reward";
    a->bannerIdANDROID = prefix + "-banner";
    g->SetActive(true);
    return a;
  }
  AdsManager* MakeFacade(const std::string& network, bool initAtStart = true) {
    GameObject* g = Create("AdsManager");
    g->SetActive(false);
    AdsManager* m = g->AddComponent<AdsManager>();
    m->adNetWork = network;
    m->initAtStart = initAtStart;
    g->SetActive(true);
    return m;
  }
  // Data at `level`, the facade on the mediation adapter, started (2 s for
  // the network, then 5 s for the last format's first load).
  void StartMediationWithoutWaiting(int level = 6) {
    MakeData(level);
    mediation = MakeAdapter<MediationHelper>("m");
    facade = MakeFacade(MediationHelper::kNetworkName);
    AdFrame();  // the save data loads before the first frame
    SetLevel(level);
  }
  // The same, once both formats are loaded.
  void StartMediation(int level = 6) {
    StartMediationWithoutWaiting(level);
    StepUntil([] { return MediationHelper::InterIsReady && MediationHelper::RewardIsReady; });
    ASSERT_TRUE(MediationHelper::InterIsReady && MediationHelper::RewardIsReady);
  }
  // Every status the facade records, as "Type Event placement".
  void WatchStatus() {
    AdsManager::AddOnStateChanged(
        [this](AdType t, AdEvent e, const std::string& placement, const std::string&) {
          statuses.push_back(std::string(AdTypeName(t)) + " " + AdEventName(e) +
                             (placement.empty() ? "" : " " + placement));
        });
  }
  // Statuses that are `s` or start with it and a blank.
  int CountStatus(const std::string& s) const {
    int n = 0;
    for (const auto& x : statuses) n += x == s || x.rfind(s + " ", 0) == 0;
    return n;
  }
  // A callback that records outcomes (and checks they arrive on the main thread).
  AdsManager::AdCallback Record() {
    return [this](AdEvent e) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      outcomes.push_back(e);
    };
  }

  HouseAdConfig config;
  DataManager* data = nullptr;
  MediationHelper* mediation = nullptr;
  AdsManager* facade = nullptr;
  std::vector<AdEvent> outcomes;
  std::vector<std::string> statuses;
  std::vector<std::string> events;
  std::thread::id mainThread;
};

}  // namespace hs::test
