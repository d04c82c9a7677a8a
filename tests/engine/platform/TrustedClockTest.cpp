#include "engine/platform/TrustedClock.h"

#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

// The device clock, the boot clock and the boot session are ours to move; a
// new run forgets the anchor.
class TrustedClockTest : public test::HeadlessWorld {
 protected:
  void SetUp() override {
    TrustedClock::SetSources([this] { return wall; }, [this] { return boot; },
                             [this] { return session; });
  }
  void TearDown() override { TrustedClock::SetSources(nullptr, nullptr); }
  void Advance(double s) {
    wall += s;
    boot += s;
  }
  double wall = 1773144000;  // 2026-03-10 12:00 UTC
  double boot = 100;
  std::string session;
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

// Starts of the game after the first one, each with the device clock moved
// by `moved` beside the time that really passed: in the same boot session
// (the boot clock goes on, the session id is the same) or after the device
// restarted (a new session, the boot clock from zero), or where no session can
// be told (a browser, a manual clock).
TEST_F(TrustedClockTest, ARestartBelievesTheDeviceClockUnlessTheBootClockDisprovesIt) {
  enum Boot { Same, Rebooted, Unknown };
  struct Case {
    const char* name;
    Boot boot;
    double moved;
    bool believed;
  } cases[] = {
      {"on time, same boot", Same, 0, true},
      {"a network correction, same boot", Same, 90, true},
      {"a day ahead, same boot", Same, 86400, false},
      {"a month ahead, same boot", Same, 30 * 86400, false},
      {"a day behind, same boot (a clock put right)", Same, -86400, true},
      {"a day ahead after a reboot", Rebooted, 86400, true},
      {"a day behind after a reboot", Rebooted, -86400, true},
      {"a day ahead, no session", Unknown, 86400, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wall = 1773144000;
    boot = 100;
    session = "boot-1";
    PlayerPrefs::DeleteAll();
    TrustedClock::Reset();
    double first = TrustedClock::Now().seconds;
    Advance(3600);  // an hour of play, then the game is closed

    double real = first + 3600 + 120;  // started again two minutes later
    if (c.boot == Same) {
      boot += 120;
    } else {
      boot = 5;
      session = c.boot == Rebooted ? "boot-2" : "";
    }
    wall = real + c.moved;
    TrustedClock::Reset();
    double now = TrustedClock::Now().seconds;
    EXPECT_DOUBLE_EQ(now, c.believed ? wall : real);
    // Not believed now is not believed later in the same boot either.
    Advance(660);  // ten minutes of play and another start a minute later
    TrustedClock::Reset();
    EXPECT_DOUBLE_EQ(TrustedClock::Now().seconds, c.believed ? wall : real + 660);
  }
}

// The mark kept with the save stands in for preferences that were lost.
TEST_F(TrustedClockTest, AnAdoptedMarkKeepsTheBootSessionWhenThePreferencesAreLost) {
  session = "boot-1";
  double first = TrustedClock::Now().seconds;
  Advance(60);
  TrustedClock::Mark kept = TrustedClock::LastMark();
  EXPECT_DOUBLE_EQ(kept.wall, first + 60);
  EXPECT_EQ(kept.bootId, "boot-1");

  PlayerPrefs::DeleteAll();  // a corrupt prefs.json reads as empty
  wall += 7 * 86400;
  boot += 30;
  TrustedClock::Reset();
  TrustedClock::Adopt(kept);
  EXPECT_DOUBLE_EQ(TrustedClock::Now().seconds, first + 90) << "a week ahead is not believed";

  // Marks that are not times change nothing.
  TrustedClock::Reset();
  PlayerPrefs::DeleteAll();
  for (double bad : {0.0, -5.0, 1e300}) TrustedClock::Adopt({bad, 1, "boot-1"});
  TrustedClock::Adopt({first, -1, "boot-1"});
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
