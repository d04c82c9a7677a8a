/*
 * Checks that HS_ASSERT evaluates its condition once and aborts with its message when asserts are
 * on, and skips the condition entirely when they are off.
 */
#include <gtest/gtest.h>

#include "engine/core/Assert.h"

namespace hs {
namespace {

TEST(AssertTest, ABrokenInvariantStopsCheckedBuildsAndCostsNothingInRelease) {
  int evaluated = 0;
  HS_ASSERT(++evaluated > 0, "holds");
#if HS_ASSERTS_ON
  EXPECT_EQ(evaluated, 1);
  EXPECT_DEATH(HS_ASSERT(evaluated == 2, "the count is two"), "invariant broken: the count is two");
#else
  EXPECT_EQ(evaluated, 0) << "release builds do not evaluate the condition";
#endif
}

}  // namespace
}  // namespace hs
