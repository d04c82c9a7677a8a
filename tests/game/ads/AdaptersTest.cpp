// The mediation adapter: the retry chain, the readiness waits, the reward that
// reaches its requester through the main-thread queue, the frozen game.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/Reachability.h"
#include "tests/game/ads/AdsFixture.h"

namespace hs {
namespace {

using E = AdEvent;

// These tests drive MediationHelper on the manual clock and judge it by three records: the
// statuses the facade reports, the outcomes handed to the request's callback, and the adapter's
// static flags and counters. SetUp starts the status recorder after the base set-up has reset the
// ad state, and the helpers count its lines by type and event, whatever the placement. Most tests
// load both formats first, then change the network's configuration so that only the step under
// test goes wrong.
class AdaptersTest : public test::AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    WatchStatus();
  }
  int InterLoads() const { return CountStatus("Interstitial Load"); }
  int RewardLoads() const { return CountStatus("VideoReward Load"); }
  int InterFails() const { return CountStatus("Interstitial Fail"); }
  double shownAt = -1;
  void WatchShow() {
    AdsManager::AddOnStateChanged(
        [this](AdType t, AdEvent e, const std::string&, const std::string&) {
          if (t == AdType::VideoReward && e == AdEvent::Show) shownAt = now();
        });
  }
};

TEST_F(AdaptersTest, ThreeRetriesThreeSecondsApartThenOnlyOutsideTriggers) {
  Configure([](HouseAdConfig& c) { c.fault = AdFault::Load; });
  MakeData(6);
  MakeAdapter<MediationHelper>("m");
  MakeFacade(MediationHelper::kNetworkName);
  StepUntil([this] { return InterLoads() == 1; });
  // Each failure is retried 3 s later, three times: four attempts in all.
  AdStep(2.9f);
  EXPECT_EQ(InterLoads(), 1);
  AdStep(0.2f);
  EXPECT_EQ(InterLoads(), 2);
  AdStep(3);
  EXPECT_EQ(InterLoads(), 3);
  AdStep(3);
  EXPECT_EQ(InterLoads(), 4);
  AdStep(10);
  EXPECT_EQ(InterLoads(), 4) << "the fourth failure is not retried";
  EXPECT_EQ(MediationHelper::InterCountTry, 3);
  EXPECT_TRUE(
      log().Contains(LogLevel::Error, "InterOnLoadFailed m-inter re-trying in 3 seconds 2/3"));

  // A readiness query loads once more; its failure is not retried either.
  EXPECT_FALSE(AdsManager::InterstitialIsReady());
  AdStep(10);
  EXPECT_EQ(InterLoads(), 5);

  // A success resets the count: the next chain of failures is retried again.
  Configure([](HouseAdConfig& c) { c.fault = AdFault::None; });
  AdsManager::InterstitialIsReady();
  StepUntil([] { return MediationHelper::InterIsReady; });
  EXPECT_EQ(MediationHelper::InterCountTry, 0);
  EXPECT_EQ(CountStatus("Interstitial Fail"), 5);
}

// The HUD asks for readiness every second from the start, before the formats
// subscribe (4 and 5 s after the network starts); with the shipped timings,
// a load asked then would come back to no one.
TEST_F(AdaptersTest, ReadinessAskedBeforeTheFormatsSubscribeStillEndsReady) {
  Configure([](HouseAdConfig& c) {
    c.loadMs = 1500;
    c.initMs = 300;
  });
  MakeData(6);
  MakeAdapter<MediationHelper>("m");
  MakeFacade(MediationHelper::kNetworkName);
  for (int second = 0; second < 12; ++second) {
    AdsManager::InterstitialIsReady();
    AdsManager::VideoRewaredIsReady();
    AdStep(1);
  }
  EXPECT_TRUE(MediationHelper::InterIsReady);
  EXPECT_TRUE(MediationHelper::RewardIsReady);
  EXPECT_TRUE(AdsManager::InterstitialIsReady());
  EXPECT_TRUE(AdsManager::VideoRewaredIsReady());
  EXPECT_EQ(InterFails(), 0) << "no load failed for want of a started network";
}

// A format that subscribes while the network already holds its ad (loaded
// for an adapter of an earlier game scene, whose notice went to that one).
TEST_F(AdaptersTest, AFormatThatSubscribesTakesTheAdTheNetworkAlreadyHolds) {
  StartMediation(6);
  MediationHelper::InterIsReady = MediationHelper::RewardIsReady = false;
  int loads = HouseAdNetwork::Instance().loadRequests();
  mediation->InterInit();
  mediation->RewardInit();
  EXPECT_TRUE(MediationHelper::InterIsReady);
  EXPECT_TRUE(MediationHelper::RewardIsReady);
  EXPECT_EQ(HouseAdNetwork::Instance().loadRequests(), loads) << "the held ads are used";
}

// An impatient double tap on the earn button: one ad, the game frozen under
// it until it closes, one reward.
TEST_F(AdaptersTest, TwoRewardedRequestsInOneFrameShowOneAdAndPayOnce) {
  StartMediation(6);
  AdsManager::ShowVideoReward(Record(), "add_brain_point", "6");
  AdsManager::ShowVideoReward(Record(), "add_brain_point", "6");
  AdStep(0.1f);
  ASSERT_NE(HouseAdPanel::Current(), nullptr);
  EXPECT_EQ(outcomes, std::vector<E>{E::NotAvailable}) << "the second finds the ad taken";
  EXPECT_EQ(Time::timeScale(), 0);
  HouseAdPanel* ad = HouseAdPanel::Current();
  StepUntil([ad] { return ad->countdownDone(); }, 15);
  AdStep(0.1f);
  EXPECT_EQ(outcomes, (std::vector<E>{E::NotAvailable, E::Success}));
  EXPECT_EQ(Time::timeScale(), 0) << "still frozen until the player closes it";
  ad->Close();
  AdStep(0.1f);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(outcomes, (std::vector<E>{E::NotAvailable, E::Success}));
}

TEST_F(AdaptersTest, StartingARewardedVideoResetsTheInterstitialRetryCount) {
  StartMediation(6);
  // Both counts start above zero and differ, so the checks show that only the interstitial one is
  // cleared.
  MediationHelper::InterCountTry = 3;
  MediationHelper::RewardCountTry = 2;
  AdsManager::ShowVideoReward(Record(), "hint_6", "6");
  AdFrame();
  EXPECT_EQ(MediationHelper::InterCountTry, 0);
  EXPECT_EQ(MediationHelper::RewardCountTry, 2);
}

// Loads and waits: a rewarded request whose ad becomes ready after 1.1 s is
// shown after the fifth quarter-second wait; one that never becomes ready
// reports NotAvailable after 3 s.
TEST_F(AdaptersTest, RewardedWaitsInQuarterSecondsUpToThreeSeconds) {
  struct Case {
    const char* name;
    int loadMs;
    double shownAt;  // -1: never
    double outcomeAt;
    AdEvent outcome;
  } cases[] = {
      {"ready at 1.1 s", 1100, 1.25, -1, E::Success},
      {"never ready", 60000, -1, 3.0, E::NotAvailable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a world of its own, so the loop runs the fixture's SetUp and TearDown
    // itself.
    Restart();
    SetUp();
    outcomes.clear();
    shownAt = -1;
    WatchShow();
    Configure([](HouseAdConfig& cfg) { cfg.fillRate = 0; });  // nothing loads at first
    StartMediationWithoutWaiting();
    StepUntil(
        [] { return MediationHelper::RewardCountTry == 3 && !MediationHelper::RewardIsReady; });
    // The count rises when a load fails, before the 3 s delay, so a retry is still pending here.
    // Waiting 4 s lets it fail too; otherwise it could load an ad under the settings that follow.
    AdStep(4);  // the last retry has failed
    Configure([&](HouseAdConfig& cfg) {
      cfg.fillRate = 1;
      cfg.loadMs = c.loadMs;
    });
    double t0 = now();
    // The load starts at t0 and takes 1.1 s in the first case. Waits end at 0.25, 0.5, 0.75, 1.0
    // and 1.25 s, and the last is the first to find the ad ready.
    ASSERT_FALSE(AdsManager::VideoRewaredIsReady());  // asks for a load
    AdsManager::ShowVideoReward(Record(), "add_brain_point", "6");
    double outcomeAt = -1;
    while (now() - t0 < 4) {
      AdFrame();
      if (outcomeAt < 0 && !outcomes.empty()) outcomeAt = now() - t0;
    }
    if (c.shownAt < 0) {
      EXPECT_LT(shownAt, 0);
      EXPECT_EQ(outcomes, std::vector<E>{c.outcome});
      EXPECT_NEAR(outcomeAt, c.outcomeAt, 0.05);
    } else {
      ASSERT_GE(shownAt, 0);
      EXPECT_NEAR(shownAt - t0, c.shownAt, 0.05);
      EXPECT_TRUE(outcomes.empty()) << "the reward comes when the countdown ends";
    }
    TearDown();
  }
  // The last pass has torn its world down, so a new one is set up for the TearDown that the test
  // framework still runs.
  SetUp();
}

TEST_F(AdaptersTest, RewardReachesTheRequesterThroughTheMainThreadQueueOnALaterFrame) {
  StartMediation(6);
  AdsManager::ShowVideoReward(Record(), "hint_6", "6");
  StepUntil([] { return HouseAdPanel::Current() != nullptr; }, 2);
  EXPECT_EQ(Time::timeScale(), 0);
  // Up to the end of the countdown: nothing yet.
  AdStep(9.9f);
  EXPECT_TRUE(outcomes.empty());
  // Counts frames from just short of the 10 s countdown; the cap of 30 ends the loop if the reward
  // never comes.
  int frames = 0;
  while (outcomes.empty() && frames < 30) {
    AdFrame();
    ++frames;
  }
  ASSERT_EQ(outcomes, std::vector<E>{E::Success});
  EXPECT_GE(frames, 2) << "network thread, then the queue on a later frame";
  EXPECT_EQ(CountStatus("VideoReward Success hint_6"), 1);
  EXPECT_EQ(Time::timeScale(), 0) << "still frozen until the ad is closed";
  HouseAdPanel::Current()->Close();
  AdStep(0.1f);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(outcomes, std::vector<E>{E::Success}) << "closing adds nothing";
}

TEST_F(AdaptersTest, RewardedClosedBeforeTheRewardGivesNothingAndLoadsAnother) {
  StartMediation(6);
  AdsManager::ShowVideoReward(Record(), "add_brain_point", "6");
  StepUntil([] { return HouseAdPanel::Current() != nullptr; }, 2);
  AdStep(4);
  int loadsBefore = RewardLoads();
  HouseAdPanel::Current()->Close();
  // 4 + 15 s goes well past the end of the 10 s countdown, so a reward that outlived the close
  // would show up here.
  AdStep(15);
  EXPECT_TRUE(outcomes.empty());
  EXPECT_EQ(Time::timeScale(), 1) << "the game resumes";
  EXPECT_EQ(RewardLoads(), loadsBefore + 1);
  EXPECT_TRUE(HouseAdNetwork::Instance().IsRewardedAdReady(MediationHelper::RewardUnitId));
  EXPECT_EQ(CountStatus("VideoReward Success add_brain_point"), 0);
}

TEST_F(AdaptersTest, StaleReadyFlagIsSettledByTheNetworksOwnAnswer) {
  StartMediation(6);
  AdsManager::ShowInterstitial(Record(), "level_6", "6", true);
  StepUntil([] { return HouseAdPanel::Current() != nullptr; }, 2);
  AdStep(0.1f);
  EXPECT_TRUE(MediationHelper::InterIsReady) << "not cleared when shown";
  // Drops the Success that came with the display, leaving only the second request's answer.
  outcomes.clear();
  Configure([](HouseAdConfig& c) { c.loadMs = 60000; });
  // Calls the adapter directly. Its flag still says ready, but the replacement takes 60 s to load,
  // so the network has nothing to show and the answer comes within the call.
  MediationHelper::ShowInterstitialDoNotWait(Record(), "level_6", "6");
  EXPECT_EQ(outcomes, std::vector<E>{E::NotAvailable});
  EXPECT_EQ(CountStatus("Interstitial NotAvailable level_6"), 1);
}

TEST_F(AdaptersTest, DisplayFailureResumesTheGameFailsTheRequestAndRetries) {
  StartMediation(6);
  // Set only after both ads have loaded, so the request finds a ready ad and fails at the display
  // itself.
  Configure([](HouseAdConfig& c) { c.fault = AdFault::Display; });
  AdsManager::ShowInterstitial(Record(), "level_6", "6", true);
  AdStep(0.2f);
  EXPECT_EQ(outcomes, std::vector<E>{E::Fail});
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(HouseAdPanel::Current(), nullptr);
  EXPECT_EQ(MediationHelper::InterCountTry, 1);
}

TEST_F(AdaptersTest, AFailedBackgroundLoadLeavesTheGameFrozenUnderTheOtherAd) {
  StartMediation(6);
  // The interstitial reloads slowly and will fail while the rewarded ad is up.
  Configure([](HouseAdConfig& c) { c.loadMs = 2000; });
  AdsManager::ShowInterstitial({}, "level_6", "6", true);
  StepUntil([] { return HouseAdPanel::Current() && HouseAdPanel::Current()->closable(); }, 10);
  HouseAdPanel::Current()->Close();  // reload starts
  AdStep(0.2f);
  // Changed while the 2 s reload is still running, so that it ends in a failure under the rewarded
  // ad.
  Configure([](HouseAdConfig& c) {
    c.fillRate = 0;
    c.loadMs = 0;
  });
  AdsManager::ShowVideoReward(Record(), "hint_6", "6");
  StepUntil([] { return HouseAdPanel::Current() != nullptr; }, 2);
  AdStep(2.5f);  // the interstitial load has failed meanwhile
  EXPECT_GE(CountStatus("Interstitial Fail"), 1);
  // A failed load must not restore the time scale as a failed display does, since another ad is
  // still on screen.
  EXPECT_EQ(Time::timeScale(), 0);
  ASSERT_NE(HouseAdPanel::Current(), nullptr);
}

TEST_F(AdaptersTest, NoConnectionAtLoadTimeRecordsNotInternetAndCallsNothing) {
  StartMediation(6);
  Reachability::Force(NetworkReachability::NotReachable);
  // Going online first has already made requests, so the test compares with this count instead of
  // zero.
  int loads = HouseAdNetwork::Instance().loadRequests();
  mediation->InterLoad();
  mediation->RewardLoad();
  mediation->LoadBanner();
  EXPECT_EQ(HouseAdNetwork::Instance().loadRequests(), loads);
  EXPECT_EQ(CountStatus("Interstitial NotInternet"), 1);
  EXPECT_EQ(CountStatus("VideoReward NotInternet"), 1);
  EXPECT_EQ(CountStatus("Banner NotInternet"), 1);
}

TEST_F(AdaptersTest, EachAdapterTypeHasItsOwnStaticState) {
  MediationHelper::InterIsReady = true;
  MediationHelper::InterCountTry = 2;
  EXPECT_FALSE(AltNetworkHelper::InterIsReady);
  EXPECT_EQ(AltNetworkHelper::InterCountTry, 0);
  MakeAdapter<MediationHelper>("m");
  MakeAdapter<AltNetworkHelper>("a");
  // The ids are static and filled in while MakeAdapter activates the object, so no frame is needed
  // before reading them.
  EXPECT_EQ(MediationHelper::InterUnitId, "m-inter");
  EXPECT_EQ(AltNetworkHelper::InterUnitId, "a-inter");
}

}  // namespace
}  // namespace hs
