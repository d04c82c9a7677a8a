/*
 * Checks WallClock's conversions between Unix time and local fields, first on a fixed clock with a
 * chosen zone, then as a round trip on the system clock.
 */
#include <gtest/gtest.h>

#include "engine/platform/WallClock.h"

namespace hs {
namespace {

class WallClockTest : public ::testing::Test {
 protected:
  // The clock is shared by the whole process, so a fixed time left in place would leak into later
  // tests.
  void TearDown() override { WallClock::UseSystem(); }
};

TEST_F(WallClockTest, LocalDatesCarryAndMidnightFollowsTheZone) {
  // 2026-12-31 23:30 UTC is 2027-01-01 01:30 at UTC+2.
  const int64_t t = 1798759800;
  WallClock::UseFixed(t, 2 * 3600);
  LocalDateTime l = WallClock::ToLocal(t);
  EXPECT_EQ(l.year, 2027);
  EXPECT_EQ(l.month, 1);
  EXPECT_EQ(l.day, 1);
  EXPECT_EQ(l.hour, 1);
  // Local time is 01:30, so local midnight lies 90 minutes back.
  EXPECT_EQ(WallClock::LocalMidnight(t), t - 90 * 60);
  EXPECT_EQ(WallClock::IsoUtc(t * 1000 + 5), "2026-12-31T23:30:00.005Z");
  // Overflowing fields carry: 31 December + 1 day, 30 hours.
  LocalDateTime o{2026, 12, 32, 30, 0, 0};
  // Day 32 of December is 1 January, and hour 30 adds another day and leaves 06:00.
  EXPECT_EQ(WallClock::LocalText(WallClock::FromLocal(o)), "2027-01-02 06:00");
  LocalDateTime leap{2028, 2, 29, 0, 0, 0};
  EXPECT_EQ(WallClock::LocalText(WallClock::FromLocal(leap)), "2028-02-29 00:00");
  WallClock::Advance(3600);
  EXPECT_EQ(WallClock::NowUnix(), t + 3600);
}

TEST_F(WallClockTest, TheSystemClockRoundTrips) {
  int64_t now = WallClock::NowUnix();
  EXPECT_GT(now, 1700000000);
  EXPECT_EQ(WallClock::FromLocal(WallClock::ToLocal(now)), now);
}

}  // namespace
}  // namespace hs
