// The ad facade: the interstitial pacing rule, the outcome codes and the order
// in which outcomes and statuses arrive, the start of the network.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/Reachability.h"
#include "tests/game/ads/AdsFixture.h"

namespace hs {
namespace {

// Each case sends requests through the facade's static calls and reads the answer from three
// places: the outcomes its callback collects, the facade's static state, and the ad panel on
// screen. A refusal is in the outcomes before the call returns, while the Success of a displayed
// interstitial needs further frames to arrive. So a test checks what Request returns, lets the ad
// come up, runs a few more frames and then looks at the outcomes. Cases about the start of the
// network build the data, the adapter and the facade themselves instead of using the ready-made
// mediation start.
class AdsManagerTest : public test::AdsTest {
 protected:
  // A paced interstitial request; returns what reached the callback at once.
  std::vector<AdEvent> Request(bool userWanted = false, const std::string& placement = "level_7") {
    // Clearing first means the copy holds this request's answers alone. An empty result means the
    // request was not refused; its Success lands in outcomes later, not in the copy.
    outcomes.clear();
    AdsManager::ShowInterstitial(Record(), placement, "7", userWanted);
    return outcomes;
  }
  // Lets a requested interstitial come up (its Success is its display).
  void ShowUp() {
    StepUntil([] { return HouseAdPanel::Current() != nullptr; }, 2);
  }
  // Waits until the panel accepts a close, then runs 0.1 s of frames so that the close passes
  // through the network's thread and the main-thread queue.
  void CloseAd() {
    StepUntil([] { return HouseAdPanel::Current() && HouseAdPanel::Current()->closable(); }, 20);
    ASSERT_NE(HouseAdPanel::Current(), nullptr);
    HouseAdPanel::Current()->Close();
    AdStep(0.1f);
  }
};

using E = AdEvent;

TEST_F(AdsManagerTest, FirstRequestAtLevelFiveIsNotTimeToShow) {
  StartMediation(5);
  // No ad has been shown yet, so the interval cannot be what refuses the request below; that
  // leaves the level.
  EXPECT_EQ(AdsManager::LastTimeShowAd, DateTime::MinValue());
  EXPECT_EQ(Request(), std::vector<E>{E::NotTimeToShow});
  EXPECT_EQ(HouseAdPanel::Current(), nullptr);
}

TEST_F(AdsManagerTest, FirstRequestAtLevelSixIsShownAndFreezesTheGame) {
  StartMediation(6);
  EXPECT_TRUE(Request().empty());
  ShowUp();
  // The panel can be up before its display event has reached the callback, so a few more frames
  // run before the outcome is read.
  AdStep(0.1f);
  EXPECT_EQ(outcomes, std::vector<E>{E::Success}) << "an interstitial succeeds when displayed";
  EXPECT_EQ(Time::timeScale(), 0) << "the game is frozen under the ad";
  CloseAd();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(AdsManager::currentEvent, AdEvent::Load) << "closing loads the next one";
  EXPECT_EQ(AdsManager::currentType, AdType::Interstitial);
}

TEST_F(AdsManagerTest, IntervalRunsFromTheLaterOfDisplayAndClose) {
  StartMediation(8);
  Request();
  ShowUp();
  double shownAt = now();
  AdStep(15 - static_cast<float>(now() - shownAt));
  ASSERT_NE(HouseAdPanel::Current(), nullptr);
  HouseAdPanel::Current()->Close();  // T+15
  // Waiting here puts the close event in the main-thread queue, so the single frame below delivers
  // it and the recorded time is within 0.05 s of now.
  HouseAdCore::Get().notifier().WaitIdle();
  AdFrame();
  DateTime closed = AdsManager::LastTimeShowAd;
  EXPECT_NEAR(closed.SecondsSince(DateTime::FromCalendar(1970, 1, 1)) -
                  DateTime::Now().SecondsSince(DateTime::FromCalendar(1970, 1, 1)),
              0, 0.05);

  // This is 30 s after the display but 15 s after the close. With a 20 s interval, counting from
  // the display would let the request through.
  AdStep(15);  // T+30
  EXPECT_EQ(Request(), std::vector<E>{E::NotTimeToShow});
  // Exactly the interval after the close: still refused (strictly later only).
  AdsManager::LastTimeShowAd = DateTime::Now().AddSeconds(-20);
  // No frame runs after the line above, so the gap is exactly 20 s and tests the boundary itself.
  EXPECT_FALSE(AdsManager::IsTimeToShowAds());
  EXPECT_EQ(Request(), std::vector<E>{E::NotTimeToShow});
  // Puts back the real close time; 15 s and 6 s more make 21 s, just past the interval.
  AdsManager::LastTimeShowAd = closed;
  AdStep(6);  // T+36
  EXPECT_TRUE(Request().empty());
  ShowUp();
  AdStep(0.1f);
  EXPECT_EQ(outcomes, std::vector<E>{E::Success});
}

TEST_F(AdsManagerTest, RewardFlagStandsDownOnePacedRequest) {
  // Level 3 is too low for a paced ad, so the first request is turned away before the reward flag
  // is looked at.
  StartMediation(3);
  AdsManager::latestAdsIsReward = true;
  // Refused by the level test: the flag stays.
  EXPECT_EQ(Request(), std::vector<E>{E::NotTimeToShow});
  EXPECT_TRUE(AdsManager::latestAdsIsReward);
  SetLevel(9);
  // The level now passes and no interstitial has been shown, so the flag is the one thing left to
  // refuse this request. The refusal clears it, and the next request goes through without any
  // wait.
  EXPECT_EQ(Request(), std::vector<E>{E::NotTimeToShow});
  EXPECT_FALSE(AdsManager::latestAdsIsReward) << "spent by the request that passed the rest";
  EXPECT_TRUE(Request().empty());
  ShowUp();
  AdStep(0.1f);
  EXPECT_EQ(outcomes, std::vector<E>{E::Success});
}

TEST_F(AdsManagerTest, UserWantedSkipsPacingAndLeavesTheRewardFlag) {
  // Level 1, the raised flag and an ad shown just now would each stop a paced request, so a
  // Success here means all three were skipped.
  StartMediation(1);
  AdsManager::latestAdsIsReward = true;
  AdsManager::LastTimeShowAd = DateTime::Now();  // right after another ad
  EXPECT_TRUE(Request(true, "hint_1").empty());
  ShowUp();
  AdStep(0.1f);
  EXPECT_EQ(outcomes, std::vector<E>{E::Success});
  EXPECT_TRUE(AdsManager::latestAdsIsReward);
  EXPECT_TRUE(AdsManager::isAdShowing);
  // This flag tells the app-open manager that an ad was handed over, which holds back its ad on
  // the next return to the game.
  EXPECT_TRUE(AdsManager::isShowCheckAOA);
}

TEST_F(AdsManagerTest, OutcomeAndStatusComeInTheirOrder) {
  StartMediation(6);
  std::vector<std::string> order;
  // Load statuses are left out because background loads could put them anywhere in the sequence.
  AdsManager::AddOnStateChanged([&](AdType, AdEvent e, const std::string&, const std::string&) {
    if (e != AdEvent::Load) order.push_back(std::string("status ") + AdEventName(e));
  });
  auto record = [&](AdEvent e) { order.push_back(std::string("callback ") + AdEventName(e)); };

  // Interstitial not ready: the callback first, then the status.
  MediationHelper::InterIsReady = false;
  // A load of 60 s cannot finish during the test, so the interstitial stays not ready.
  Configure([](HouseAdConfig& c) { c.loadMs = 60000; });
  AdsManager::ShowInterstitial(record, "level_6", "6", true);
  EXPECT_EQ(order, (std::vector<std::string>{"callback NotAvailable", "status NotAvailable"}));

  // Rewarded offline: the status first, then the callback.
  order.clear();
  Reachability::Force(NetworkReachability::NotReachable);
  AdsManager::ShowVideoReward(record, "hint_6", "6");
  EXPECT_EQ(order, (std::vector<std::string>{"status NotInternet", "callback NotInternet"}));
  // A request that fails still becomes the facade's current type and placement.
  EXPECT_EQ(AdsManager::currentType, AdType::VideoReward);
  EXPECT_EQ(AdsManager::currentPlacement, "hint_6");
  EXPECT_TRUE(log().Contains("VideoReward NotInternet hint_6 6"));
}

TEST_F(AdsManagerTest, WithoutAFacadeEveryRequestIsNotAvailable) {
  AdsManager::ShowInterstitial(Record(), "level_9", "9", true);
  AdsManager::ShowVideoReward(Record(), "hint_9", "9");
  EXPECT_EQ(outcomes, (std::vector<E>{E::NotAvailable, E::NotAvailable}));
  EXPECT_TRUE(log().Contains(LogLevel::Error, "[AdsManager] NULL"));
  // With no facade a status is dropped, so even a Success leaves the counter at zero.
  AdsManager::SetStatus(AdType::Interstitial, AdEvent::Success, "x", "y");
  EXPECT_EQ(AdsManager::TotalSuccess, 0);
}

TEST_F(AdsManagerTest, MediationStartsTwoSecondsAfterInitAndFormatsFollow) {
  MakeData(6);
  MakeAdapter<MediationHelper>("m");
  MakeFacade(MediationHelper::kNetworkName);
  AdFrame();
  // The flag marks the handover to the adapter, not a running network, which comes up about 2 s
  // later.
  EXPECT_TRUE(AdsManager::isInit) << "handed over at once";
  EXPECT_FALSE(HouseAdNetwork::Instance().IsInitialized());
  AdStep(1.9f);
  EXPECT_FALSE(HouseAdNetwork::Instance().IsInitialized());
  AdStep(0.2f);
  EXPECT_TRUE(HouseAdNetwork::Instance().IsInitialized());
  // Banner 3 s, interstitial 4 s, rewarded 5 s after the start.
  float banner = StepUntil([] { return HouseAdNetwork::Instance().IsBannerShowing(); });
  // StepUntil returns just its own wait, so the waits are added up: 3 s for the banner, about 1 s
  // more for the interstitial and 1 s more for the rewarded ad.
  float inter = banner + StepUntil([] { return MediationHelper::InterIsReady; });
  float reward = inter + StepUntil([] { return MediationHelper::RewardIsReady; });
  EXPECT_NEAR(banner, 3, 0.1);
  EXPECT_NEAR(inter, 4, 0.1);
  EXPECT_NEAR(reward, 5, 0.1);
  EXPECT_NE(std::find(events.begin(), events.end(), "show_ads_banner"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "status_ads_inter_load AdsStatus=_success"),
            events.end());
}

TEST_F(AdsManagerTest, OfflineStartWaitsForTheDataAndReportsNoInternet) {
  Reachability::Force(NetworkReachability::NotReachable);
  MakeData(6);
  MakeAdapter<MediationHelper>("m");
  MakeFacade(MediationHelper::kNetworkName, /*initAtStart=*/false);
  AdStep(3);
  EXPECT_FALSE(AdsManager::isInit);
  EXPECT_NE(std::find(events.begin(), events.end(), "no_internet"), events.end());
}

TEST_F(AdsManagerTest, DeveloperModeUsesThePlaceholderWhichSucceedsAtOnce) {
  Application::platform(RuntimePlatform::Editor);
  MakeData(6);
  MakeAdapter<AltNetworkHelper>("a");
  // The facade is asked for the mediation network, yet on the Editor platform it settles on the
  // placeholder.
  MakeFacade(MediationHelper::kNetworkName);
  AdFrame();
  EXPECT_EQ(AdsManager::AdNetwork(), AltNetworkHelper::kNetworkName);
  EXPECT_TRUE(AdsManager::VideoRewaredIsReady());
  AdsManager::ShowVideoReward(Record(), "add_brain_point", "6");
  // No frame runs between the request and this check, so the Success has to come from within the
  // call.
  EXPECT_EQ(outcomes, std::vector<E>{E::Success});
}

TEST_F(AdsManagerTest, PlaceholderFailsAfterTheFullWait) {
  MakeData(6);
  MakeAdapter<AltNetworkHelper>("a");
  MakeFacade(AltNetworkHelper::kNetworkName);
  AdFrame();
  EXPECT_FALSE(AdsManager::VideoRewaredIsReady());
  AdsManager::ShowVideoReward(Record(), "add_brain_point", "6");
  // The limit of 5 s leaves room to tell an answer at 3 s from a later one.
  float took = StepUntil([this] { return !outcomes.empty(); }, 5);
  EXPECT_EQ(outcomes, std::vector<E>{E::Fail});
  EXPECT_NEAR(took, 3, 0.05);
  // Its interstitial flag never rises, so the facade answers NotAvailable.
  outcomes.clear();
  // Passing userWanted keeps the pacing rule out of it; otherwise the answer could be
  // NotTimeToShow.
  AdsManager::ShowInterstitial(Record(), "level_6", "6", true);
  EXPECT_EQ(outcomes, std::vector<E>{E::NotAvailable});
}

TEST_F(AdsManagerTest, DirectNetworkIsNotImplemented) {
  MakeData(6);
  MakeFacade(DirectNetwork::kNetworkName);
  AdFrame();
  EXPECT_TRUE(log().Contains(LogLevel::Error, "not implemented"));
  AdsManager::ShowVideoReward(Record(), "hint_6", "6");
  // Longer than the placeholder's 3 s wait, so a delayed failure would show up here too.
  AdStep(4);
  EXPECT_TRUE(outcomes.empty()) << "a rewarded request only logs";
  AdsManager::ShowInterstitial(Record(), "level_6", "6", true);
  EXPECT_EQ(outcomes, std::vector<E>{E::NotAvailable});
}

TEST_F(AdsManagerTest, TestRequestsResetTheClockAndReportTheOutcome) {
  StartMediation(7);
  // An ad shown just now would make a paced request fail, so the test request has to get past this
  // time.
  AdsManager::LastTimeShowAd = DateTime::Now();
  AdsManager::TestInterstitial();
  ShowUp();
  AdStep(0.1f);
  EXPECT_TRUE(log().Contains("Test Interstitial: Success"));
  EXPECT_FLOAT_EQ(AdsManager::TotalTimePlay, 0) << "the success status clears it";
  EXPECT_EQ(AdsManager::TotalSuccess, 1);
}

}  // namespace
}  // namespace hs
