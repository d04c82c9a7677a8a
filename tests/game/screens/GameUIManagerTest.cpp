// The screen flow in the shipped game scene: the launch with and without the
// launch ad, the rating rule, the connection checks every few level starts
// and the re-check on focus.
#include "game/screens/GameUIManager.h"

#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "engine/services/AppOpenAdNetwork.h"
#include "engine/services/HouseAdConfig.h"
#include "engine/services/HouseAdCore.h"
#include "engine/services/HouseAdNetwork.h"
#include "engine/services/HouseAdPanel.h"
#include "engine/ui/Slider.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AltNetworkHelper.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/MediationHelper.h"
#include "game/level/GameCoreManager.h"
#include "game/screens/UIDailyReward.h"
#include "game/screens/UIPopupInternet.h"
#include "game/screens/UIPopupRate.h"
#include "game/screens/UIPopupVictory.h"
#include "game/screens/UISplash.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/UIAnimation.h"
#include "tests/game/ads/AdState.h"
#include "tests/game/screens/ScreenFixture.h"

namespace hs {
namespace {

class GameUIManagerTest : public test::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    ResetAds();
    AnalyticsManager::SetSink([this](const std::string& name, const AnalyticsManager::Params&) {
      events.push_back(name);
    });
  }
  void TearDown() override {
    for (int i = 0; i < 5; ++i) AdFrame();
    ResetAds();
    AnalyticsManager::SetSink({});
    ScreenFixture::TearDown();
  }
  static void ResetAds() { test::ResetAdState(); }
  // Loads the game scene; the clock starts when the save data has loaded.
  void Launch(const std::function<void(DataManager&)>& beforeData = {}) {
    std::vector<std::string> errors;
    ASSERT_TRUE(test::GameContent::LoadGame(*this, &errors)) << ::testing::PrintToString(errors);
    HouseAdConfig::Reload();
    if (beforeData)
      if (DataManager* d = DataManager::InstanceIfAny()) beforeData(*d);
    flow = scene().FindObjectOfType<GameUIManager>();
    splash = scene().FindObjectOfType<UISplash>(true);
    core = scene().FindObjectOfType<GameCoreManager>();
    ASSERT_TRUE(flow && splash && core);
    Watch({{EventID::SplashHide, "SplashHide"}, {EventID::InternetConnection, "Internet"}});
    AdFrame();
    start = Now();
  }
  void AdFrame() {
    Frame();
    HouseAdCore::Get().notifier().WaitIdle();
  }
  // Frames until `t` seconds after the launch.
  void Until(double t) {
    while (Now() - start < t) AdFrame();
  }
  double Now() { return scene().manualClock()->Now(); }
  int Count(const std::string& name) {
    return static_cast<int>(std::count(posted.begin(), posted.end(), name));
  }
  bool SplashUp() { return splash->gameObject()->activeSelf(); }

  GameUIManager* flow = nullptr;
  UISplash* splash = nullptr;
  GameCoreManager* core = nullptr;
  double start = 0;
  std::vector<std::string> events;
};

TEST_F(GameUIManagerTest, FirstLaunchHasNoLaunchAdAndTheSplashClosesAtSevenSeconds) {
  HouseAdConfig::OverrideLoadMs(500);
  Launch();
  EXPECT_EQ(PlayerPrefs::GetInt("isFirstOpen", 1), 0) << "stored at once";
  Until(6.9);
  EXPECT_TRUE(SplashUp());
  EXPECT_NEAR(splash->sld->value(), 6.9f / 7, 0.02f);
  EXPECT_EQ(core->popupShow, 1);
  EXPECT_EQ(HouseAdPanel::Current(), nullptr) << "no launch ad on the first launch";
  EXPECT_FALSE(flow->aoaIsShowing);
  Until(7.05);
  EXPECT_FALSE(SplashUp());
  EXPECT_EQ(Count("SplashHide"), 1);
  Until(7.5);
  auto* daily = scene().FindObjectOfType<UIDailyReward>();
  ASSERT_TRUE(daily);
  EXPECT_TRUE(daily->IsUp()) << "the daily reward 0.1 s after the splash";
  Until(12);
  EXPECT_EQ(Count("SplashHide"), 1);
  EXPECT_EQ(HouseAdPanel::Current(), nullptr) << "an ad loaded later is not shown";
}

TEST_F(GameUIManagerTest, SecondLaunchShowsTheLaunchAdThatClosesTheSplash) {
  PlayerPrefs::SetInt("isFirstOpen", 0);
  HouseAdConfig::OverrideLoadMs(4000);
  Launch();
  Until(3.9);
  EXPECT_EQ(HouseAdPanel::Current(), nullptr);
  EXPECT_TRUE(SplashUp());
  // The ad loads at 4 s and is shown at once; its impression closes the splash.
  while (!HouseAdPanel::Current() && Now() - start < 5) AdFrame();
  ASSERT_NE(HouseAdPanel::Current(), nullptr);
  EXPECT_LT(Now() - start, 4.5);
  EXPECT_TRUE(flow->aoaIsShowing);
  EXPECT_EQ(AppOpenAdManager::InstanceIfAny()->adsPosition, "open_app");
  AdFrame();
  AdFrame();
  EXPECT_FALSE(SplashUp());
  EXPECT_EQ(Count("SplashHide"), 1);
  // Closing the ad calls back again: nothing more happens.
  while (!HouseAdPanel::Current()->closable() && Now() - start < 20) AdFrame();
  HouseAdPanel::Current()->Close();
  Until(Now() - start + 1);
  EXPECT_EQ(Count("SplashHide"), 1);
  EXPECT_TRUE(scene().FindObjectOfType<UIDailyReward>()->IsUp());
}

TEST_F(GameUIManagerTest, ADeclinedLaunchAdLetsTheBarCloseTheSplash) {
  PlayerPrefs::SetInt("isFirstOpen", 0);
  HouseAdConfig::OverrideLoadMs(1000);
  Launch();
  // App-open ads switched off (after the remote configuration has applied its
  // defaults at start-up).
  // Held off on every frame: the remote configuration's answer may land late
  // on a busy machine and switch them on again.
  while (Now() - start < 6.9) {
    if (Now() - start >= 1) DataManager::InstanceIfAny()->GameConfig().isShowAOA = false;
    AdFrame();
  }
  EXPECT_TRUE(SplashUp());
  EXPECT_EQ(HouseAdPanel::Current(), nullptr);
  EXPECT_FALSE(flow->aoaIsShowing) << "the request was declined";
  Until(7.05);
  EXPECT_FALSE(SplashUp());
  EXPECT_EQ(Count("SplashHide"), 1);
}

TEST_F(GameUIManagerTest, TheRatingPopupOpensOnceAfterTheConfiguredLevel) {
  Boot();
  // No end-of-level ad: one filled on the ad network's thread would cover the
  // popups at a moment that depends on that thread.
  AdsAnswer(ScreenAdResult::NotAvailable, false, false);
  DataManager* data = DataManager::InstanceIfAny();
  data->GameConfig().showRateLevel = 3;
  data->GameConfig().isShowRate = true;
  auto* rate = scene().FindObjectOfType<UIPopupRate>(true);
  auto* victory = scene().FindObjectOfType<UIPopupVictory>(true);
  ASSERT_TRUE(rate && victory);
  // The game core has made the next stage current when FinishLevel arrives.
  auto win = [&](int level) {
    data->CurrentStage(data->StagesAsset()->StageStatus(level));
    EventDispatcher::Instance()->PostEvent(EventID::FinishLevel);
  };
  win(2);
  Frame();
  Frame();
  EXPECT_TRUE(victory->IsUp()) << "the victory popup on the next frame";
  Step(0.5f);
  EXPECT_FALSE(rate->IsUp()) << "level 2 is not the rating level";
  victory->Hide();
  Step(0.5f);

  win(3);
  Frame();
  Frame();
  EXPECT_TRUE(victory->IsUp());
  EXPECT_FALSE(rate->IsUp()) << "0.1 s later";
  for (int f = 0; f < 90 && !rate->IsUp(); ++f) Frame();
  EXPECT_TRUE(rate->IsUp()) << "as soon as the victory popup is in";
  rate->Hide();
  victory->Hide();
  Step(0.5f);
  // Not rated yet: winning level 3 again asks again.
  win(3);
  Step(0.5f);
  EXPECT_TRUE(rate->IsUp());
  rate->Rate(4);
  Step(1);
  EXPECT_EQ(PlayerPrefs::GetInt(UIPopupRate::kRateKey, 0), 1);
  victory->Hide();
  Step(0.5f);
  win(3);
  Step(0.5f);
  EXPECT_FALSE(rate->IsUp()) << "never again once rated";
}

TEST_F(GameUIManagerTest, TheConnectionIsCheckedEveryThirdLevelStartOnceLevelTenIsReached) {
  Boot([](DataManager& d) {
    d.GameConfig().levelStartCheck = 10;
    d.GameConfig().levelCountdown = 3;
  });
  ASSERT_EQ(DataManager::InstanceIfAny()->GameConfig().levelCountdown, 3);
  auto* flowManager = scene().FindObjectOfType<GameUIManager>();
  ASSERT_TRUE(flowManager);
  Reachability::Force(NetworkReachability::NotReachable);
  auto starts = [&](int n) {
    for (int i = 0; i < n; ++i) EventDispatcher::Instance()->PostEvent(EventID::InitLevel);
    Step(0.1f);
  };
  posted.clear();
  Watch({{EventID::InternetConnection, "Internet"}});
  starts(9);
  EXPECT_EQ(Count("Internet:false"), 0) << "stage index 10 is still locked";
  DataManager::InstanceIfAny()->StagesAsset()->StageStatus(10)->isUnlocked = true;
  starts(2);
  EXPECT_EQ(Count("Internet:false"), 0);
  starts(1);
  EXPECT_EQ(Count("Internet:false"), 1) << "the third start checks";
  auto* internet = scene().FindObjectOfType<UIPopupInternet>(true);
  ASSERT_TRUE(internet);
  Step(0.5f);
  EXPECT_TRUE(internet->IsUp());
  EXPECT_FALSE(flowManager->isInternetConnected);
  starts(3);
  EXPECT_EQ(Count("Internet:false"), 2) << "and every third after";

  // Still offline on a focus change: logged, nothing posted; back online: posted.
  scene().SendApplicationFocus(false);
  scene().SendApplicationFocus(true);
  EXPECT_EQ(std::count(events.begin(), events.end(), "no_internet"), 2);
  EXPECT_EQ(Count("Internet:true"), 0);
  Reachability::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
  scene().SendApplicationFocus(true);
  EXPECT_EQ(Count("Internet:true"), 1);
  Step(0.5f);
  EXPECT_FALSE(internet->IsUp());
  EXPECT_TRUE(flowManager->isInternetConnected);
  scene().SendApplicationFocus(false);
  EXPECT_EQ(Count("Internet:true"), 1) << "online: no re-check";
}

TEST_F(GameUIManagerTest, ConnectionBackWithAdsNeverStartedStartsTheAdFacade) {
  Boot();
  AdsManager::isInit = false;
  bool before = AdsManager::isInit;
  EventDispatcher::Instance()->PostEvent(EventID::InternetConnection, true);
  EXPECT_FALSE(before);
  EXPECT_TRUE(AdsManager::isInit) << "Init runs instead of loading formats";
}

}  // namespace
}  // namespace hs
