/*
 * Checks how long a loop may sleep after each frame and when it must present again although
 * nothing changed. Each test feeds one planner made-up frames with rising times. The planner
 * remembers the last activity between calls, so the order of the calls is part of the test.
 */
#include "engine/platform/RestPlanner.h"

#include <gtest/gtest.h>

#include <limits>

namespace hs {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// The defaults describe an idle frame: nothing drawn, no input, no pointer held and nothing
// scheduled.
RestPlanner::Frame At(double now, bool drew = false, bool input = false, bool held = false,
                      double nextDue = kNever) {
  return {now, drew, input, held, nextDue};
}

TEST(RestPlannerTest, RestsOnlyAfterAQuietSpellAndNeverPastWhatIsDue) {
  RestPlanner p;
  EXPECT_EQ(p.After(At(0, true)), 0) << "a drawn frame keeps the frame rate";
  EXPECT_EQ(p.After(At(0.2)), 0) << "still within the linger";
  EXPECT_EQ(p.After(At(0.6)), RestPlanner::kPoll) << "quiet: sleeps one poll";
  EXPECT_NEAR(p.After(At(0.7, false, false, false, 0.03)), 0.03, 1e-9) << "a timer due sooner";
  EXPECT_EQ(p.After(At(0.8, false, false, false, 0)), 0) << "work every frame";
  EXPECT_EQ(p.After(At(0.9, false, true)), 0) << "input wakes it";
  // Input at 0.9 restarted the linger: 0.3 s later it still holds, 0.6 s later it is over.
  EXPECT_EQ(p.After(At(1.2)), 0);
  EXPECT_EQ(p.After(At(1.5)), RestPlanner::kPoll);
  EXPECT_EQ(p.After(At(2.0, false, false, true)), 0) << "a held pointer keeps it awake";
  EXPECT_EQ(p.After(At(2.4, false, false, true)), 0);
}

TEST(RestPlannerTest, PresentsAgainEverySoOften) {
  RestPlanner p;
  EXPECT_TRUE(p.RedrawDue(0)) << "nothing shown yet";
  p.After(At(10, true));
  EXPECT_FALSE(p.RedrawDue(10 + RestPlanner::kRedraw - 0.1));
  EXPECT_TRUE(p.RedrawDue(10 + RestPlanner::kRedraw));
}

}  // namespace
}  // namespace hs
