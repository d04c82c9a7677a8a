// App-open ads: the launch ad's callback, the rules for an ad on return to the
// game (first resume, the interval, after another ad), one loaded ad at most.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/game/ads/AdsFixture.h"

namespace hs {
namespace {

// Every case starts with one app-open ad loaded, a facade that was not told to start its network,
// and no resume counted yet. An ad is asked for either directly, with a callback, or by sending
// the pause and resume messages that Away wraps. The results are read from the panel on screen,
// the manager's isShowingAd, the time scale and the recorded events. Load requests are counted
// against a number taken just before the step, because the setup has already made some.
class AppOpenAdManagerTest : public test::AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    MakeData(3);
    MakeFacade(MediationHelper::kNetworkName, /*initAtStart=*/false);
    GameObject* g = Create("AppOpenAdManager");
    // Kept inactive until the unit id is set, so the component does not start with an empty one.
    g->SetActive(false);
    aoa = g->AddComponent<AppOpenAdManager>();
    aoa->adUnitIdAndroid = "aoa-unit";
    g->SetActive(true);
    StepUntil([this] { return aoa->IsAdAvailable(); }, 2);
    ASSERT_TRUE(aoa->IsAdAvailable());
  }
  // The app goes to the background for `seconds` of clock time and comes back.
  void Away(float seconds) {
    // The clock moves between the two messages, so the manager sees the whole absence at the
    // resume; the frames after it let an ad come up.
    scene().SendApplicationPause(true);
    AdvanceClock(seconds);
    scene().SendApplicationPause(false);
    AdStep(0.1f);
  }
  bool Showing() { return HouseAdPanel::Current() != nullptr; }
  // Call this with an ad on screen, since the panel is used right after the wait.
  void CloseAd() {
    StepUntil([] { return HouseAdPanel::Current() && HouseAdPanel::Current()->closable(); }, 5);
    HouseAdPanel::Current()->Close();
    AdStep(0.1f);
  }
  AppOpenAdManager* aoa = nullptr;
};

TEST_F(AppOpenAdManagerTest, LaunchAdRunsTheCallbackAtTheImpressionAndAtTheClose) {
  int calls = 0;
  aoa->adsPosition = "open_app";
  aoa->ShowAdIfAvailable([&] { ++calls; });
  AdStep(0.1f);
  ASSERT_TRUE(Showing());
  EXPECT_TRUE(aoa->isShowingAd);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Time::timeScale(), 0) << "the game waits under the ad";
  CloseAd();
  // The same callback runs a second time at the close, so whatever is passed in must cope with two
  // calls.
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(aoa->isShowingAd);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_NE(std::find(events.begin(), events.end(),
                      "ads_open_app AdsStatus=_success AdsPosition=open_app"),
            events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "af_ads_open_app"), events.end());
  // The next ad loads at once after the close.
  StepUntil([this] { return aoa->IsAdAvailable(); }, 1);
  EXPECT_TRUE(aoa->IsAdAvailable());
}

TEST_F(AppOpenAdManagerTest, ReturnRulesFollowTheIntervalAndTheFirstResume) {
  struct Step {
    const char* what;
    float away;
    bool adBefore;  // an interstitial or rewarded video was handed to an adapter
    bool shown;
  } steps[] = {
      {"first resume after launch", 600, false, false},
      {"19 s away", 19, false, false},
      {"20 s away", 20, false, true},
      {"back after an ad was handed over", 600, true, false},
      {"the return after that", 25, false, true},
  };
  // The steps share one manager, so their order matters. The first resume is refused despite 600 s
  // away, 19 s is too short and 20 s is just enough. The handed-over ad then blocks one return,
  // and 25 s works again because that return used up the flag.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // A closed ad is replaced by a new load; without this wait a refusal could simply mean that no
    // ad was ready.
    StepUntil([this] { return aoa->IsAdAvailable(); }, 2);
    if (s.adBefore) AdsManager::isShowCheckAOA = true;
    Away(s.away);
    EXPECT_EQ(Showing(), s.shown);
    EXPECT_FALSE(AdsManager::isShowCheckAOA) << "every counted return spends the flag";
    if (Showing()) {
      EXPECT_EQ(aoa->adsPosition, "application_pause");
      CloseAd();
    }
  }
}

TEST_F(AppOpenAdManagerTest, NoReturnAdOverAnInterstitialStillOnScreen) {
  Away(1);  // the first resume
  // The network is driven directly, not through the facade, so isShowCheckAOA stays down and the
  // interstitial on screen is what must hold the ad back.
  HouseAdNetwork& n = HouseAdNetwork::Instance();
  n.SetSdkKey("k");
  n.InitializeSdk();
  AdStep(0.1f);
  n.LoadInterstitial("inter");
  AdStep(0.1f);
  n.ShowInterstitial("inter");
  HouseAdPanel* inter = HouseAdPanel::Current();
  ASSERT_NE(inter, nullptr);
  // Well over the 20 s interval, and the first resume is already spent, so neither rule explains
  // the refusal.
  Away(60);
  EXPECT_EQ(HouseAdPanel::Current(), inter);
  EXPECT_FALSE(aoa->isShowingAd);
}

TEST_F(AppOpenAdManagerTest, AShowRequestWhileOnScreenIsIgnored) {
  int calls = 0;
  aoa->ShowAdIfAvailable([&] { ++calls; });
  AdStep(0.1f);
  ASSERT_TRUE(Showing());
  HouseAdPanel* first = HouseAdPanel::Current();
  // Adding 100 makes a call of the second callback stand out: the total stays 1 if only the first
  // one ran.
  aoa->ShowAdIfAvailable([&] { calls += 100; });
  AdStep(0.1f);
  EXPECT_EQ(HouseAdPanel::Current(), first);
  EXPECT_EQ(calls, 1);
}

// Two requests in one frame (the launch ad and a return to the game): the
// second finds the ad already asked to show, so it cannot fail it.
TEST_F(AppOpenAdManagerTest, TwoRequestsInOneFrameShowOneAdAndKeepTheGameFrozen) {
  int calls = 0;
  aoa->ShowAdIfAvailable([&] { ++calls; });
  EXPECT_TRUE(aoa->isShowingAd) << "the request itself marks the ad as showing";
  // No frame has run since the first request, so the manager has to rely on the isShowingAd mark
  // set by that request.
  aoa->ShowAdIfAvailable([&] { calls += 100; });
  AdStep(0.1f);
  ASSERT_TRUE(Showing());
  EXPECT_TRUE(aoa->isShowingAd);
  EXPECT_TRUE(aoa->IsAdAvailable()) << "the ad on screen is not cleared";
  EXPECT_EQ(Time::timeScale(), 0) << "the game stays frozen under the ad";
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const std::string& e) { return e.find("_fail") != e.npos; }),
            0);
  CloseAd();
  // The count is the first callback's impression and close; the second request's callback is not
  // kept for later.
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(aoa->isShowingAd);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(AppOpenAdManagerTest, WithNoAdLoadedARequestLoadsOneForNextTime) {
  // With a load of 1 s, the ad requested below cannot be ready within the 0.1 s that follows.
  Configure([](HouseAdConfig& c) { c.loadMs = 1000; });
  aoa->ad = nullptr;
  int loads = AppOpenAdNetwork::Instance().loadRequests();
  bool called = false;
  aoa->ShowAdIfAvailable([&] { called = true; });
  AdStep(0.1f);
  EXPECT_FALSE(Showing());
  // The callback is dropped rather than held until the new ad arrives.
  EXPECT_FALSE(called);
  EXPECT_EQ(AppOpenAdNetwork::Instance().loadRequests(), loads + 1);
  AdStep(1);
  EXPECT_TRUE(aoa->IsAdAvailable());
}

TEST_F(AppOpenAdManagerTest, SwitchedOffRemotelyOrFailingToPresent) {
  bool called = false;
  data->GameConfig().isShowAOA = false;
  aoa->ShowAdIfAvailable([&] { called = true; });
  AdStep(0.1f);
  EXPECT_FALSE(Showing());
  EXPECT_FALSE(called) << "switched off: never called back";

  data->GameConfig().isShowAOA = true;
  // The fault is set after the ad has loaded, so it is the presenting that fails, not the load.
  Configure([](HouseAdConfig& c) { c.fault = AdFault::Display; });
  aoa->adsPosition = "open_app";
  int loads = AppOpenAdNetwork::Instance().loadRequests();
  aoa->ShowAdIfAvailable([&] { called = true; });
  AdStep(0.1f);
  // Unlike the switched-off case, a failed display does run the callback, so a caller waiting on
  // it can go on.
  EXPECT_TRUE(called) << "the splash is not left waiting";
  EXPECT_EQ(AppOpenAdNetwork::Instance().loadRequests(), loads + 1) << "the spent ad is replaced";
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_NE(
      std::find(events.begin(), events.end(), "ads_open_app AdsStatus=_fail AdsPosition=open_app"),
      events.end());
}

TEST_F(AppOpenAdManagerTest, LoadFailureIsLoggedAndNotRetried) {
  // Set after the setup's ad has loaded, so it affects the load requested below.
  Configure([](HouseAdConfig& c) { c.fillRate = 0; });
  aoa->ad = nullptr;
  int loads = AppOpenAdNetwork::Instance().loadRequests();
  aoa->LoadAd();
  // Three seconds give a retry time to appear; the count must still grow by one, the explicit
  // LoadAd.
  AdStep(3);
  EXPECT_FALSE(aoa->IsAdAvailable());
  EXPECT_TRUE(log().Contains("Failed to load the ad. (reason: No Fill)"));
  EXPECT_EQ(AppOpenAdNetwork::Instance().loadRequests(), loads + 1);
}

}  // namespace
}  // namespace hs
