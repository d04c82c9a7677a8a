// The ads of the shipped game scene and settings: started with the settings'
// ids, a banner at the bottom, and with nothing filling a game that never
// freezes; the command line's ad switches.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/platform/AtomicFile.h"
#include "tests/game/ads/AdsFixture.h"
#include "tests/support/GameContent.h"

namespace hs {
namespace {

class GameSceneAdsTest : public test::AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    std::vector<std::string> errors;
    // The loader collects its complaints in `errors`, and each one is reported as its own failure,
    // so one run lists them all.
    ASSERT_TRUE(test::GameContent::LoadGame(*this, &errors));
    for (const auto& e : errors) ADD_FAILURE() << e;
    HouseAdConfig::Reload();  // the shipped settings
  }
};

TEST_F(GameSceneAdsTest, AdsStartWithTheSettingsIdsAndTheBannerSitsAtTheBottom) {
  // The shipped timings: the HUD asks for readiness every second from the
  // start, long before the formats subscribe to the network.
  StepUntil([] { return MediationHelper::InterIsReady && MediationHelper::RewardIsReady; }, 15);
  EXPECT_TRUE(MediationHelper::InterIsReady) << "an interstitial became ready";
  EXPECT_TRUE(MediationHelper::RewardIsReady) << "a rewarded ad became ready";
  EXPECT_EQ(AdsManager::AdNetwork(), MediationHelper::kNetworkName);
  for (const std::string* id : {&MediationHelper::InterUnitId, &MediationHelper::RewardUnitId,
                                &MediationHelper::BannerUnitId, &MediationHelper::AppKeyId}) {
    EXPECT_FALSE(id->empty());
    EXPECT_NE(*id, "UnSupport");
  }
  ASSERT_TRUE(HouseAdNetwork::Instance().IsBannerShowing());
  auto* rect = HouseAdBanner::Current()->GetComponent<RectTransform>();
  EXPECT_EQ(rect->anchorMin().y, 0);
  EXPECT_EQ(rect->anchoredPosition().y, rect->size().y / 2) << "flush with the bottom edge";
  ASSERT_TRUE(AppOpenAdManager::InstanceIfAny());
  EXPECT_TRUE(AppOpenAdManager::InstanceIfAny()->IsAdAvailable());
}

TEST_F(GameSceneAdsTest, WithNothingFillingNoAdShowsAndNothingSticks) {
  HouseAdConfig::OverrideFillRate(0);
  // The game runs for 12 s first, so that the loads of the start have had time to come back empty.
  AdStep(12);
  EXPECT_FALSE(HouseAdNetwork::Instance().IsBannerShowing());
  AdsManager::ShowInterstitial(Record(), "level_1", "1", true);
  AdsManager::ShowVideoReward(Record(), "add_brain_point", "1");
  AdStep(3.2f);
  // Each request is answered exactly once, in the order made, so a caller waiting for its outcome
  // can go on.
  EXPECT_EQ(outcomes, (std::vector<AdEvent>{AdEvent::NotAvailable, AdEvent::NotAvailable}));
  EXPECT_EQ(HouseAdPanel::Current(), nullptr);
  EXPECT_EQ(Time::timeScale(), 1);
  AppOpenAdManager::InstanceIfAny()->ShowAdIfAvailable();
  AdStep(1);
  EXPECT_EQ(HouseAdPanel::Current(), nullptr);
  EXPECT_EQ(Time::timeScale(), 1);
}

// The command line, as a player would type it.
TEST(AdsCommandLineTest, AdSwitchesAreCheckedAndTheGamePlaysWithNoFill) {
  test::TempDir dir;
  // Runs the real binary through the shell and gives back its exit code, or -1 if it did not exit
  // normally, for example when a signal ended it. The quotes keep paths with spaces whole. Each
  // run overwrites out.log, so it holds the output of the latest run.
  auto run = [&](const std::string& args) {
    std::string cmd = "'" HS_BINARY_PATH "' --headless --content '" HS_SOURCE_DIR "/content' " +
                      std::string("--data-dir '") + dir.File("data") + "' " + args + " > '" +
                      dir.File("out.log") + "' 2>&1";
    int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  };
  // A refused switch value ends the program with code 2: a fill rate of 1.5 or x, a negative load
  // time, an unknown fault or network.
  EXPECT_EQ(run("--ads-fill 1.5 --frames 1"), 2);
  EXPECT_EQ(run("--ads-fill x --frames 1"), 2);
  EXPECT_EQ(run("--ads-load-ms -3 --frames 1"), 2);
  EXPECT_EQ(run("--ads-fault sometimes --frames 1"), 2);
  EXPECT_EQ(run("--ads-network other --frames 1"), 2);
  // With no fill and display failures together, a whole automatic play must still end with 0. The
  // log is printed if it does not.
  EXPECT_EQ(run("--ads-fill 0 --ads-fault display --ads-load-ms 10 --autoplay"), 0)
      << AtomicFile::ReadText(dir.File("out.log")).value_or("");
}

}  // namespace
}  // namespace hs
