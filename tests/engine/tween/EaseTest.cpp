/*
 * Checks the easing curves behind Evaluate in three ways: chosen points against worked values, the
 * two ends and the clamping for the whole range of eases, and steady growth for those that should
 * never turn back. The first check is a parameterised test fed by the table of EaseCase rows; the
 * other two loop over eases themselves and print the enum's number on failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

namespace hs {
namespace {

struct EaseCase {
  const char* name;
  Ease ease;
  float t;
  float expected;
};

class EaseValueTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValueTest, Value) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
}

// The cubic curves exactly: t^3; (t-1)^3 + 1; 4t^3 below one half and
// (2t-2)^3 / 2 + 1 from there.
float InOutCubic(float t) { return t < 0.5f ? 4 * t * t * t : std::pow(2 * t - 2, 3.f) / 2 + 1; }

INSTANTIATE_TEST_SUITE_P(
    Tween, EaseValueTest,
    ::testing::Values(EaseCase{"Linear", Ease::Linear, 0.3f, 0.3f},
                      EaseCase{"InCubic", Ease::InCubic, 0.3f, 0.027f},
                      EaseCase{"InCubicLate", Ease::InCubic, 0.9f, 0.729f},
                      EaseCase{"OutCubic", Ease::OutCubic, 0.3f, std::pow(-0.7f, 3.f) + 1},
                      EaseCase{"OutCubicLate", Ease::OutCubic, 0.9f, std::pow(-0.1f, 3.f) + 1},
                      EaseCase{"InOutCubicFirstHalf", Ease::InOutCubic, 0.25f, InOutCubic(0.25f)},
                      EaseCase{"InOutCubicMiddle", Ease::InOutCubic, 0.5f, 0.5f},
                      EaseCase{"InOutCubicSecondHalf", Ease::InOutCubic, 0.8f, InOutCubic(0.8f)},
                      EaseCase{"DefaultIsOutQuad", Ease::Unset, 0.3f, 1 - 0.7f * 0.7f},
                      EaseCase{"OutQuad", Ease::OutQuad, 0.5f, 0.75f},
                      EaseCase{"InQuad", Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{"InOutSineMiddle", Ease::InOutSine, 0.5f, 0.5f},
                      EaseCase{"OutBounceEnd", Ease::OutBounce, 0.999999f, 1.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // The loop relies on Unset being the first enumerator and InOutBounce the last, with no gaps; an
  // ease added after InOutBounce would not be covered.
  for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    Ease ease = static_cast<Ease>(e);
    EXPECT_FLOAT_EQ(Evaluate(ease, 0), 0) << e;
    EXPECT_FLOAT_EQ(Evaluate(ease, 1), 1) << e;
    // Out of range clamps.
    EXPECT_FLOAT_EQ(Evaluate(ease, -1), 0) << e;
    EXPECT_FLOAT_EQ(Evaluate(ease, 2), 1) << e;
  }
}

TEST(EaseTest, MonotoneEasesNeverGoBack) {
  // The bounce eases are left out because they fall back on their way to the end.
  const Ease monotone[] = {Ease::Linear,     Ease::InSine,     Ease::OutSine,   Ease::InOutSine,
                           Ease::InQuad,     Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                           Ease::OutCubic,   Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
                           Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,  Ease::InOutQuint,
                           Ease::InExpo,     Ease::OutExpo,    Ease::InOutExpo, Ease::InCirc,
                           Ease::OutCirc,    Ease::InOutCirc};
  for (Ease e : monotone) {
    float last = 0;
    for (int i = 1; i <= 100; ++i) {
      float v = Evaluate(e, i / 100.f);
      // The small allowance absorbs float rounding where a curve is nearly flat and neighbouring
      // samples are almost equal.
      EXPECT_GE(v + 1e-6f, last) << static_cast<int>(e) << " at " << i;
      last = v;
    }
  }
}

}  // namespace
}  // namespace hs
