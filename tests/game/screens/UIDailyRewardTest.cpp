#include "game/screens/UIDailyReward.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/TrustedClock.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/RectTransform.h"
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
    TrustedClock::SetSources([this] { return wall; }, [this] { return boot; },
                             [this] { return session; });
    const char* tz = std::getenv("TZ");
    hadTz = tz != nullptr;
    if (tz) oldTz = tz;
  }
  void TearDown() override {
    TrustedClock::SetSources(nullptr, nullptr);
    if (hadTz)
      setenv("TZ", oldTz.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  // The device's zone, set as a player's TZ variable would: whole hours east
  // of UTC ("<+14>-14" is UTC+14 in the variable's own sign).
  void Zone(int hoursEast) {
    char tz[32];
    std::snprintf(tz, sizeof tz, "<%+03d>%d", hoursEast, -hoursEast);
    setenv("TZ", tz, 1);
    tzset();
    WallClock::UseSystem();
  }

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
  std::string session;
  bool launched = false;
  bool hadTz = false;
  std::string oldTz;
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

namespace hs {
namespace {

// One start of the game: `real` seconds after the first one, the device clock
// showing `device` seconds after it, in a zone `zone` hours east of UTC; in
// the same boot of the device as the start before unless `rebooted`.
struct Start {
  double real, device;
  int zone;
  bool rebooted = false;
};
struct Case {
  const char* name;
  double first;  // the first start, UTC
  std::vector<Start> starts;
  int paid;  // days paid when each start claims what it is offered
};

// A start on each of the next `days` real days, the clock right.
std::vector<Start> Daily(int days, int zone, bool rebooted) {
  std::vector<Start> out;
  for (int k = 1; k <= days; ++k) out.push_back({k * kDay, k * kDay, zone, rebooted});
  return out;
}

std::vector<Start> Join(std::vector<Start> a, const std::vector<Start>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class UIDailyRewardDaysTest : public UIDailyRewardTest {
 protected:
  int Play(const Case& c) {
    int paid = 0, reboots = 0;
    double lastReal = 0;
    session = "boot-0";
    boot = 1000;
    for (size_t i = 0; i < c.starts.size(); ++i) {
      const Start& st = c.starts[i];
      if (st.rebooted) {
        session = "boot-" + std::to_string(++reboots);
        boot = 30;
      } else {
        boot += st.real - lastReal;
      }
      lastReal = st.real;
      wall = c.first + st.device;
      Zone(st.zone);
      UIDailyReward* daily = LaunchKeepingBoot();
      if (User().currentIndexReward() >= 0 && !User().isReceivedDailyReward()) {
        int before = Brain();
        daily->ReceiveBrainPoint(ReceiveType::ButtonBottom);
        if (Brain() > before) ++paid;
      }
      FlushSave();
    }
    return paid;
  }
  UIDailyReward* LaunchKeepingBoot() {
    if (launched) Restart();
    launched = true;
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
  // The game saves at quit.
  void FlushSave() { DataManager::InstanceIfAny()->OnApplicationQuit(); }
};

TEST_F(UIDailyRewardDaysTest, ADayIsPaidOnlyWhenADayHasReallyPassed) {
  const double noon = 1773144000;     // 2026-03-10 12:00 UTC
  const double lateUtc = 1773185400;  // 2026-03-10 23:30 UTC: 00:30 on the 11th at UTC+1
  std::vector<Start> sevenRestarts;
  for (int k = 0; k < 7; ++k) sevenRestarts.push_back({k * 60.0, k * kDay, 0});
  const Case cases[] = {
      {"UTC+14, UTC-12, UTC+14, 40 s apart", noon, {{0, 0, 14}, {40, 40, -12}, {80, 80, 14}}, 1},
      {"UTC-12, then UTC+14 40 s later", noon, {{0, 0, -12}, {40, 40, 14}}, 1},
      {"UTC+1 at 00:30, then UTC-1", lateUtc, {{0, 0, 1}, {60, 60, -1}}, 1},
      {"seven restarts a minute apart, the clock a day further each", noon, sevenRestarts, 1},
      {"the first start 30 days ahead, then 31 real days, restarting the device each day", noon,
       Join({{0, 30 * kDay, 0}}, Daily(31, 0, true)), 31},
      {"the first start 30 days ahead, then 31 real days on one boot", noon,
       Join({{0, 30 * kDay, 0}}, Daily(31, 0, false)), 31},
      {"a start 30 days ahead after a day's claim, then 31 real days", noon,
       Join({{0, 0, 0}, {60, 30 * kDay, 0}}, Daily(31, 0, false)), 32},
      {"a week of real days at UTC+9", noon, Join({{0, 0, 9}}, Daily(7, 9, false)), 8},
      {"a day later in a zone an hour on (daylight saving)", noon, {{0, 0, 1}, {kDay, kDay, 2}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::DeleteAll();
    DataManager::Reset();
    EXPECT_EQ(Play(c), c.paid);
  }
}

TEST(UIDailyRewardDays, StampsAreOrderedAsDatesNotAsText) {
  struct Case {
    const char* later;
    const char* earlier;
  } cases[] = {
      {"01/01/2027", "12/31/2026"},  // as text the other way round
      {"03/01/2028", "02/29/2028"}, {"10/02/2026", "09/30/2026"},
      {"03/10/2026", ""},           // never claimed
      {"03/10/2026", "garbage!!"},  // not a date: the earliest day
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(UIDailyReward::IsLater(c.later, c.earlier)) << c.later << " after " << c.earlier;
    EXPECT_FALSE(UIDailyReward::IsLater(c.earlier, c.later)) << c.earlier;
  }
  EXPECT_FALSE(UIDailyReward::IsLater("03/10/2026", "03/10/2026"));
  // 23:30 UTC is the next day at UTC+1 and the same day at UTC-1.
  DateTime late{1773185400};
  EXPECT_EQ(UIDailyReward::StampOf(late, 3600), "03/11/2026");
  EXPECT_EQ(UIDailyReward::StampOf(late, -3600), "03/10/2026");
}

// The preferences are the one file a corrupt write empties: the boot session
// kept with the save still tells a moved clock from time that passed.
TEST_F(UIDailyRewardDaysTest, AClockMovedOnAfterThePreferencesAreLostIsNotBelieved) {
  const double noon = 1773144000;
  EXPECT_EQ(Play({"", noon, {{0, 0, 0}}, 1}), 1);
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  EXPECT_EQ(Play({"", noon, {{60, kDay, 0}, {120, 2 * kDay, 0}}, 0}), 0);
}

// Claim is there whenever the day is unclaimed; the doubled claim only while
// a rewarded ad is ready, and Claim stands alone in the middle without it.
TEST_F(UIDailyRewardTest, ClaimIsAlwaysOfferedAndTheDoubledClaimWhileAnAdIsReady) {
  UIDailyReward* daily = Launch();
  auto* claim = Create("Claim", daily->transform());
  auto* claimRt = claim->AddComponent<RectTransform>();
  claimRt->anchoredPosition({-215, 50});
  auto* doubled = Create("ClaimAds", daily->transform());
  claim->SetActive(false);
  doubled->SetActive(false);
  daily->receiveRewardBtn = claim;
  daily->receiveRewardByAdsBtn = doubled;

  daily->SetupStateDailyReward();
  EXPECT_TRUE(claim->activeSelf()) << "no ad is ready: Claim all the same";
  EXPECT_FALSE(doubled->activeSelf());
  EXPECT_FLOAT_EQ(claimRt->anchoredPosition().x, 0) << "alone, in the middle";

  Application::platform(RuntimePlatform::Editor);  // the placeholder ads are always ready
  Step(1.1f);
  EXPECT_TRUE(claim->activeSelf());
  EXPECT_TRUE(doubled->activeSelf());
  EXPECT_FLOAT_EQ(claimRt->anchoredPosition().x, -215) << "beside the doubled claim";
  Application::platform(RuntimePlatform::LinuxPlayer);
  Step(1.1f);
  EXPECT_FALSE(doubled->activeSelf()) << "the ad went: so does its button";

  daily->ReceiveBrainPoint(ReceiveType::ButtonBottom);
  EXPECT_FALSE(claim->activeSelf());
  EXPECT_FALSE(doubled->activeSelf());
  Step(1.1f);
  EXPECT_FALSE(claim->activeSelf()) << "a claimed day offers nothing";
}

}  // namespace
}  // namespace hs
