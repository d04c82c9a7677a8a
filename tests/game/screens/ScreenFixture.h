#pragma once
// The shipped game scene with its screens, past the splash and the daily
// reward, with the ad
// answers in the test's hands.
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Reachability.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/level/Level.h"
#include "game/screens/ScreenServices.h"
#include "game/screens/UIDailyReward.h"
#include "game/services/InAppReviewClient.h"
#include "game/ui/UIManager.h"
#include "tests/support/GameContent.h"
#include "tests/support/HeadlessWorld.h"

namespace hs::test {

class ScreenFixture : public HeadlessWorld {
 protected:
  void SetUp() override {
    Localization::Reset();
    ScreenServices::Reset();
    NoAdsReady();
    ReviewManager::ResetForTests();
    UIManager::ResetStatics();
    Reachability::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  void TearDown() override {
    ScreenServices::Reset();
    Reachability::Force(std::nullopt);
    Localization::Reset();
  }
  // Loads the game; `beforeData` runs before the save data loads (tunables).
  void Boot(const std::function<void(DataManager&)>& beforeData = {}) {
    std::vector<std::string> errors;
    ASSERT_TRUE(GameContent::LoadGame(*this, &errors)) << ::testing::PrintToString(errors);
    if (beforeData)
      if (DataManager* d = DataManager::InstanceIfAny()) beforeData(*d);
    // Pieces load on a worker thread: enough frames for a busy machine.
    for (int f = 0; f < 20000 && !CurrentLevel(); ++f) Frame();
    // The remote configuration is applied when its worker answers; let it land
    // before a test sets tunables it would overwrite (on a busy machine it can
    // come late).
    DataManager* data = DataManager::InstanceIfAny();
    for (int f = 0; f < 20000 && data && !data->IsSetupRemoteConfig(); ++f) {
      std::this_thread::yield();
      Frame();
    }
    Step(7.5f);  // the splash bar
    CloseDailyReward();
  }
  // The daily reward opens by itself after the splash once a day; closed with
  // its close button.
  void CloseDailyReward() {
    auto* daily = scene().FindObjectOfType<UIDailyReward>();
    if (!daily || daily->state() == UIAnimStatus::IsHide) return;
    daily->Hide();
    Step(0.4f);
  }
  Level* CurrentLevel() {
    for (Level* l : scene().FindObjectsOfType<Level>())
      if (!l->IsDestroyed()) return l;
    return nullptr;
  }
  // The screens see no ad ready unless a test says so (AdsAnswer): the house
  // network's own ads come and go with its timings.
  void NoAdsReady() {
    ScreenServices& s = ScreenServices::Get();
    s.videoRewardReady = [] { return false; };
    s.interstitialReady = [] { return false; };
    s.showVideoReward = [](ScreenServices::Result cb, const std::string&, const std::string&) {
      cb(ScreenAdResult::NotAvailable);
    };
    s.showInterstitial = [](ScreenServices::Result cb, const std::string&, const std::string&,
                            bool) { cb(ScreenAdResult::NotAvailable); };
  }
  // Ads that are ready and answer `result` at once.
  void AdsAnswer(ScreenAdResult result, bool rewardReady = true, bool interReady = true) {
    ScreenServices& s = ScreenServices::Get();
    s.videoRewardReady = [rewardReady] { return rewardReady; };
    s.interstitialReady = [interReady] { return interReady; };
    s.showVideoReward = [this, result](ScreenServices::Result cb, const std::string& p,
                                       const std::string&) {
      asked.push_back("reward:" + p);
      cb(result);
    };
    s.showInterstitial = [this, result](ScreenServices::Result cb, const std::string& p,
                                        const std::string&, bool userWanted) {
      asked.push_back(std::string(userWanted ? "inter+:" : "inter:") + p);
      cb(result);
    };
  }
  // Records the bus events named, in order.
  void Watch(std::initializer_list<std::pair<EventID, const char*>> events) {
    for (auto [id, name] : events) {
      std::string n = name;
      EventDispatcher::Instance()->RegisterListener(
          id, EventHandler(this, n, [this, n](const EventPayload& p) {
            posted.push_back(p.IsBool() ? n + (p.AsBool() ? ":true" : ":false") : n);
          }));
    }
  }
  std::vector<std::string> asked;
  std::vector<std::string> posted;
};

}  // namespace hs::test
