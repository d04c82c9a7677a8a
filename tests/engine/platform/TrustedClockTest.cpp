#include "engine/platform/TrustedClock.h"

#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

// The device clock and the boot clock are ours to move; a "restart" forgets
// the anchor and starts the boot clock again, as a reboot or a new process would.
class TrustedClockTest : public test::HeadlessWorld {
 protected:
  void SetUp() override {
    TrustedClock::SetSources([this] { return wall; }, [this] { return boot; });
  }
  void TearDown() override { TrustedClock::SetSources(nullptr, nullptr); }
  void Advance(double s) {
    wall += s;
    boot += s;
  }
  void NewRun() {
    boot = 5;
    TrustedClock::Reset();
    PlayerPrefs::Reload();
  }
  double wall = 1773144000;  // 2026-03-10 12:00 UTC
  double boot = 100;
};

TEST_F(TrustedClockTest, MovingTheDeviceClockWhileRunningMovesNothing) {
  double start = TrustedClock::Now().seconds;
  EXPECT_DOUBLE_EQ(start, wall);
  Advance(30);
  wall -= 3 * 86400;  // set back three days
  EXPECT_DOUBLE_EQ(TrustedClock::Now().seconds, start + 30);
  wall += 10 * 86400;  // and forward ten
  EXPECT_DOUBLE_EQ(TrustedClock::Now().seconds, start + 30);
}

TEST_F(TrustedClockTest, AcrossARestartTheClockNeverGoesBehindTheLastTrustedMoment) {
  double start = TrustedClock::Now().seconds;
  Advance(600);
  double seen = TrustedClock::Now().seconds;
  EXPECT_DOUBLE_EQ(seen, start + 600);

  // Device clock set back a day, then the game started again.
  wall -= 86400;
  NewRun();
  double after = TrustedClock::Now().seconds;
  EXPECT_GE(after, seen - 60) << "at most the unsaved last minute is lost";
  EXPECT_EQ(TrustedClock::DayStamp(DateTime{after}), TrustedClock::DayStamp(DateTime{seen}));
  Advance(120);
  EXPECT_NEAR(TrustedClock::Now().seconds, after + 120, 1e-6);

  // A real day later (the device clock moved on normally) is believed.
  wall = start + 86400 + 7200;
  NewRun();
  EXPECT_DOUBLE_EQ(TrustedClock::Now().seconds, wall);
}

TEST_F(TrustedClockTest, AStoredFloorThatIsNotANumberIsIgnored) {
  for (const char* bad : {"", "abc", "nan", "inf", "1e300", "-5"}) {
    PlayerPrefs::SetString(TrustedClock::kPrefKey, bad);
    TrustedClock::Reset();
    EXPECT_DOUBLE_EQ(TrustedClock::Now().seconds, wall) << bad;
  }
}

TEST(TrustedClockDayStamp, IsMonthDayYearWithLeadingZeros) {
  DateTime t = DateTime::FromCalendar(2027, 3, 4).AddSeconds(3600 * 12);
  EXPECT_EQ(TrustedClock::DayStamp(t), "03/04/2027");
  EXPECT_EQ(TrustedClock::DayStamp(DateTime{1e300}).size(), 10u) << "no overflow";
}

}  // namespace
}  // namespace hs
