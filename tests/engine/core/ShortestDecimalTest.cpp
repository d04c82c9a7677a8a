/*
 * Widens floats to double through ShortestDecimal() and checks that the result is the short
 * decimal naming the same float, not the float's exact binary value.
 */
#include "engine/core/ShortestDecimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace hs {
namespace {

TEST(ShortestDecimal, PicksTheShortestDecimalThatReadsBack) {
  struct Case {
    float in;
    double out;
  };
  const Case cases[] = {
      {0.95f, 0.95},
      {0.1f, 0.1},
      {1.f, 1.0},
      {-2.5f, -2.5},
      {0.f, 0.0},
      {1.f / 3.f, 0.33333334},
      {16777216.f, 16777216.0},
      {1e-8f, 1e-8},
      {3.4028235e38f, 3.4028235e38},
      {1e-45f, 1e-45},  // the smallest subnormal
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShortestDecimal(c.in), c.out) << c.in;
    EXPECT_EQ(static_cast<float>(ShortestDecimal(c.in)), c.in) << c.in;
  }
}

TEST(ShortestDecimal, KeepsSignAndNonFiniteValues) {
  // -0.0 and 0.0 compare equal, so the sign bit is what shows that the minus survived.
  EXPECT_TRUE(std::signbit(ShortestDecimal(-0.f)));
  EXPECT_EQ(ShortestDecimal(std::numeric_limits<float>::infinity()),
            std::numeric_limits<double>::infinity());
  // NaN is unequal even to itself, so EXPECT_EQ would fail here.
  EXPECT_TRUE(std::isnan(ShortestDecimal(std::numeric_limits<float>::quiet_NaN())));
}

}  // namespace
}  // namespace hs
