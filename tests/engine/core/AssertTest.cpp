/*
 * Pins down two macros. HS_ASSERT ends the process on a false condition when HS_ASSERTS_ON is set,
 * and otherwise does not even evaluate it; HS_CHECK logs an error and leaves the calling function
 * in either build. Half and Touch are small callers, one returning a value and one void.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace hs {
namespace {

TEST(AssertTest, ABrokenInvariantStopsCheckedBuildsAndCostsNothingInRelease) {
  int evaluated = 0;
  // The increment is a side effect on purpose: it shows whether the condition ran.
  HS_ASSERT(++evaluated > 0, "holds");
#if HS_ASSERTS_ON
  EXPECT_EQ(evaluated, 1);
  EXPECT_DEATH(HS_ASSERT(evaluated == 2, "the count is two"), "invariant broken: the count is two");
#else
  EXPECT_EQ(evaluated, 0) << "release builds do not evaluate the condition";
#endif
}

int Half(int n) {
  HS_CHECK(n % 2 == 0, "Half: " + std::to_string(n) + " is odd", -1);
  return n / 2;
}
void Touch(const int* p, int* count) {
  HS_CHECK(p, "Touch: nothing to touch");
  ++*count;
}

// A refused call is said with its condition and place in every build, and
// returns what the check gives.
TEST(AssertTest, ACheckRefusesTheCallAndSaysWhatAndWhere) {
  LogCapture log;
  EXPECT_EQ(Half(8), 4);
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(Half(7), -1);
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
  EXPECT_EQ(log.Entries()[0].message.rfind("Half: 7 is odd (n % 2 == 0 is false at ", 0), 0u)
      << log.Entries()[0].message;
  EXPECT_NE(log.Entries()[0].message.find(" at tests/engine/core/AssertTest.cpp:"),
            std::string::npos)
      << log.Entries()[0].message;
  int count = 0, one = 1;
  Touch(nullptr, &count);
  Touch(&one, &count);
  // Only the second call counts; had the refused one carried on, this would be 2.
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Touch: nothing to touch (p is false at "));
}

}  // namespace
}  // namespace hs
