#include "game/screens/UIDailyReward.h"

#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/TrustedClock.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

constexpr double kDay = 86400;

// Launches of the game on chosen device-clock days: each launch is a new scene
// on the same data folder with the data manager and the daily reward popup.
class UIDailyRewardTest : public test::HeadlessWorld {
 protected:
  void SetUp() override {
    TrustedClock::SetSources([this] { return wall; }, [this] { return boot; });
  }
  void TearDown() override { TrustedClock::SetSources(nullptr, nullptr); }

  UIDailyReward* Launch() {
    if (launched) Restart();
    launched = true;
    boot = 1;
    TrustedClock::Reset();
    DataManager::ClearOnDataLoaded();
    auto* dm = Create("DataManager")->AddComponent<DataManager>();
    auto catalog = std::make_shared<StagesAsset>();
    catalog->AddLevel(5);
    catalog->UpdateIndex();
    dm->StagesAsset(catalog);
    auto* daily = Create("Daily")->AddComponent<UIDailyReward>();
    Frame();
    return daily;
  }
  int Brain() { return DataManager::InstanceIfAny()->UserData()->brainPoint(); }
  UserData& User() { return *DataManager::InstanceIfAny()->UserData(); }

  double wall = 1773144000;  // 2026-03-10 12:00 UTC
  double boot = 1;
  bool launched = false;
};

TEST_F(UIDailyRewardTest, OneStepPerClaimedDayAndTheClockSetBackGivesNothing) {
  const auto& amounts = DailyRewardData{}.lstRewardBrainPoint;
  ASSERT_GE(amounts.size(), 7u);

  // Day D: a new player is offered the first step, shown automatically once.
  UIDailyReward* daily = Launch();
  EXPECT_EQ(User().currentIndexReward(), 0);
  EXPECT_TRUE(daily->IsAutoShowDailyReward());
  EXPECT_FALSE(daily->IsAutoShowDailyReward()) << "once a day";
  int added = 0;
  EventHandler counter(this, "count", [&](const EventPayload&) { ++added; });
  EventDispatcher::Instance()->RegisterListener(EventID::AddBrainPoint, counter);
  daily->ReceiveBrainPoint(ReceiveType::ButtonBottom);
  EXPECT_EQ(Brain(), amounts[0]);
  EXPECT_EQ(added, 1);
  daily->ReceiveBrainPoint(ReceiveType::ButtonDaily);
  EXPECT_EQ(Brain(), amounts[0]) << "a second tap on a claimed day adds nothing";
  EventDispatcher::Instance()->RemoveListener(EventID::AddBrainPoint, counter);

  // Same day again: nothing offered, no automatic showing.
  wall += 3600;
  daily = Launch();
  EXPECT_TRUE(User().isReceivedDailyReward());
  EXPECT_FALSE(daily->IsAutoShowDailyReward());
  daily->ReceiveBrainPoint(ReceiveType::ButtonBottom);
  EXPECT_EQ(Brain(), amounts[0]);

  // The device clock set back two days, then forward to "tomorrow" while the
  // game runs: today is still D.
  wall -= 2 * kDay;
  daily = Launch();
  EXPECT_EQ(User().currentIndexReward(), 0);
  EXPECT_FALSE(daily->IsAutoShowDailyReward());
  wall += 3 * kDay;
  daily->ReceiveBrainPoint(ReceiveType::ButtonBottom);
  EXPECT_EQ(Brain(), amounts[0]);

  // Day D+1 for real (the clock put right): the second step.
  wall = 1773144000 + kDay;
  daily = Launch();
  EXPECT_EQ(User().currentIndexReward(), 1);
  EXPECT_TRUE(daily->IsAutoShowDailyReward());
  daily->ReceiveBrainPoint(ReceiveType::ButtonBottom);
  EXPECT_EQ(Brain(), amounts[0] + amounts[1]);

  // Day D+4: days without a start neither skip nor reset the cycle.
  wall += 3 * kDay;
  daily = Launch();
  EXPECT_EQ(User().currentIndexReward(), 2);
  // Not claimed: the next day offers the same step again.
  wall += kDay;
  daily = Launch();
  EXPECT_EQ(User().currentIndexReward(), 2);
  daily->ReceiveBrainPoint(ReceiveType::ButtonDaily);
  EXPECT_EQ(Brain(), amounts[0] + amounts[1] + amounts[2]);
}

TEST_F(UIDailyRewardTest, TheSeventhStepRepeats) {
  const auto& amounts = DailyRewardData{}.lstRewardBrainPoint;
  int expected = 0;
  for (int day = 0; day < 9; ++day) {
    UIDailyReward* daily = Launch();
    int step = day < 6 ? day : 6;
    EXPECT_EQ(User().currentIndexReward(), step) << "day " << day;
    daily->ReceiveBrainPoint(ReceiveType::ButtonBottom);
    expected += amounts[step];
    EXPECT_EQ(Brain(), expected) << "day " << day;
    wall += kDay;
  }
}

TEST_F(UIDailyRewardTest, APinnedClockKeyFixesTodayAndRoundTripsThePackedForm) {
  DateTime t = DateTime::FromCalendar(2030, 12, 31).AddSeconds(3600 * 10);
  EXPECT_NEAR(UIDailyReward::Unpack(UIDailyReward::Pack(t)).seconds, t.seconds, 1e-6);
  EXPECT_EQ(UIDailyReward::Pack(t) >> 62, 1) << "kind: universal";
  UIDailyReward* daily = Launch();
  UIDailyReward::WriteTimestamp(daily->clockTimerKey, t);
  EXPECT_EQ(daily->Today(), "12/31/2030");
  PlayerPrefs::SetString(daily->clockTimerKey, "0");
  EXPECT_EQ(daily->Today(), TrustedClock::DayStamp(TrustedClock::Now()));
  PlayerPrefs::SetString(daily->clockTimerKey, "junk");
  EXPECT_EQ(daily->Today(), TrustedClock::DayStamp(TrustedClock::Now()));
}

}  // namespace
}  // namespace hs
