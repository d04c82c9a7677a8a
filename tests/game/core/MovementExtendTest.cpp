/*
 * Checks the jump and curve arithmetic against values worked out by hand, then a few small
 * helpers. A jump calculation yields gravity and initial velocity, and GetPositionAtTime feeds
 * these back into the motion equation to confirm the apex and the landing. Most of this is plain
 * functions without a scene; a headless world is used only where log output is examined.
 */
#include "game/core/MovementExtend.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Reachability.h"
#include "game/core/ItemExtend.h"
#include "game/core/JumpDataExtend.h"
#include "game/core/Util.h"
#include "game/core/VectorExtend.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

// Compares axis by axis with an absolute tolerance, as the results carry float rounding. A failure
// is reported at these lines, not at the caller's.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(MovementExtendTest, OneAxisJump) {
  // Height 2, landing at 0, total time 1: rise and fall are equal, so the apex is at 0.5 s.
  // Gravity is -2 * 2 / 0.25 = -16 and velocity sqrt(2 * 16 * 2) = 8.
  JumpData j = MovementExtend::CalculateJumpData(2, 0, 1);
  EXPECT_FLOAT_EQ(j.gravity, -16);
  EXPECT_FLOAT_EQ(j.initialVelocity, 8);
  // Landing higher than the start shortens the fall.
  JumpData k = MovementExtend::CalculateJumpData(4, 3, 1.5f);
  // The rise takes 1.5 / 1.5 = 1 s and the fall 0.5 s, which gives gravity -8 and velocity
  // sqrt(64) = 8.
  const float t1 = 1.5f / 1.5f;  // 1 + sqrt((4 - 3) / 4) = 1.5
  EXPECT_FLOAT_EQ(k.gravity, -8 / (t1 * t1));
  EXPECT_FLOAT_EQ(k.initialVelocity, std::sqrt(-8 * k.gravity));
}

TEST(MovementExtendTest, AnImpossibleJumpStandsStill) {
  test::World world;  // captures the log
  // Each input would break the formula: a division by zero, the root of a negative number, or a
  // NaN, which compares false with everything and so slips past a plain "<= 0" check.
  struct Case {
    const char* what;
    float h, p, t;
  } cases[] = {
      {"zero height", 0, 0, 1},    {"landing above the apex", 1, 2, 1},   {"no time", 2, 0, 0},
      {"negative time", 2, 0, -1}, {"not a number", std::nanf(""), 0, 1},
  };
  for (const auto& c : cases) {
    JumpData j = MovementExtend::CalculateJumpData(c.h, c.p, c.t);
    EXPECT_EQ(j.gravity, 0) << c.what;
    EXPECT_EQ(j.initialVelocity, 0) << c.what;
  }
  JumpData3D k = MovementExtend::CalculateJumpData(Vec3{0, 0, 0}, Vec3{1, 1, 1}, Vec3{1, 2, 1}, 0);
  EXPECT_TRUE(std::isfinite(k.gravity.y) && std::isfinite(k.initialVelocity.x));
  ExpectNear(k.gravity, {0, 0, 0});
  EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "standing still"));
}

TEST(MovementExtendTest, PositionAtTimeFollowsTheParabola) {
  // Position is v * t + g * t^2 / 2, measured from the start: at 0.5 s that is 4 - 2 = 2, at 1 s
  // it is 8 - 8 = 0.
  JumpData3D j({0, -16, 0}, {0, 8, 0});
  ExpectNear(JumpDataExtend::GetPositionAtTime(j, 0.5f), {0, 2, 0});  // the apex
  ExpectNear(JumpDataExtend::GetPositionAtTime(j, 1), {0, 0, 0});
  ExpectNear(JumpDataExtend::GetPositionAtTime(j, 0), {0, 0, 0});
}

TEST(MovementExtendTest, ThreeAxisJump) {
  // Arguments are start, end, offset and time; each axis is solved on its own.
  JumpData3D j = MovementExtend::CalculateJumpData({1, 0, 0}, {5, 1, 0}, {0, 2, 1}, 2);
  // No sideways offset on x: a constant speed.
  EXPECT_FLOAT_EQ(j.gravity.x, 0);
  // (5 - 1) / 2 = 2 per second. The position after 1 s is 2, not 3, because it is relative to the
  // start.
  EXPECT_FLOAT_EQ(j.initialVelocity.x, 2);
  EXPECT_NEAR(JumpDataExtend::GetPositionAtTime(j, 1).x, 2, 1e-5f);
  // y: g = -2 (start + offset) / t^2, and it lands on end.y.
  EXPECT_FLOAT_EQ(j.gravity.y, -1);
  // The rise to end.y needs (1 + 2) / 2 = 1.5, and 1.5 * 2 - 1 * 4 / 2 = 1 at landing.
  EXPECT_FLOAT_EQ(j.initialVelocity.y, 1.5f);
  EXPECT_NEAR(JumpDataExtend::GetPositionAtTime(j, 2).y, 1, 1e-5f);
  // z: out by the offset at the apex and back to end.z.
  EXPECT_FLOAT_EQ(j.gravity.z, -2);
  // With gravity -2 the position is 2 - 1 = 1 at half time and 4 - 4 = 0 at the end.
  EXPECT_FLOAT_EQ(j.initialVelocity.z, 2);
  EXPECT_NEAR(JumpDataExtend::GetPositionAtTime(j, 1).z, 1, 1e-5f);
  EXPECT_NEAR(JumpDataExtend::GetPositionAtTime(j, 2).z, 0, 1e-5f);
  // A negative offset bends the other way.
  JumpData3D n = MovementExtend::CalculateJumpData({0, 0, 0}, {0, 0, 0}, {-1, 0, 0}, 1);
  EXPECT_FLOAT_EQ(n.gravity.x, 8);
  EXPECT_FLOAT_EQ(n.initialVelocity.x, -4);
  EXPECT_NEAR(JumpDataExtend::GetPositionAtTime(n, 0.5f).x, -1, 1e-5f);
}

TEST(MovementExtendTest, QuadraticVelocity) {
  // The velocity is the derivative 2(1 - t)(p1 - p0) + 2t(p2 - p1). At t = 0.5 that is (1, 2) +
  // (3, -2) = (4, 0).
  Vec3 p0{0, 0, 0}, p1{1, 2, 0}, p2{4, 0, 0};
  ExpectNear(MovementExtend::CalculateQuadraticVelocity(0, p0, p1, p2), {2, 4, 0});
  ExpectNear(MovementExtend::CalculateQuadraticVelocity(0.5f, p0, p1, p2), {4, 0, 0});
  ExpectNear(MovementExtend::CalculateQuadraticVelocity(1, p0, p1, p2), {6, -4, 0});
  // t is clamped.
  ExpectNear(MovementExtend::CalculateQuadraticVelocity(3, p0, p1, p2), {6, -4, 0});
  ExpectNear(MovementExtend::CalculateQuadraticVelocity(-1, p0, p1, p2), {2, 4, 0});
}

TEST(MovementExtendTest, VectorAndItemHelpers) {
  // Multi works component by component; it is neither a dot nor a cross product.
  EXPECT_EQ(VectorExtend::Multi(Vec3{1, 2, 3}, Vec3{4, 5, 6}), (Vec3{4, 10, 18}));
  EXPECT_EQ(VectorExtend::Multi(Vec2{1, 2}, Vec2{3, -4}), (Vec2{3, -8}));
  EXPECT_EQ(VectorExtend::Multi(Vec3{1, 2, 3}, 2, 0, -1), (Vec3{2, 0, -3}));
  // An empty local type shows that IsCanUnlock takes an item of an unrelated type and needs no
  // member of it.
  struct AnyItem {
  } item;
  EXPECT_TRUE(ItemExtend::IsCanUnlock(item));
}

class UtilTest : public test::HeadlessWorld {};

TEST_F(UtilTest, InternetConnectionReadsReachabilityOnly) {
  struct Case {
    NetworkReachability r;
    bool expected;
    const char* line;
  } cases[] = {
      {NetworkReachability::NotReachable, false, "No internet connection"},
      {NetworkReachability::ReachableViaCarrierDataNetwork, true, "Have internet connection"},
      {NetworkReachability::ReachableViaLocalAreaNetwork, true, "Have internet connection"},
  };
  for (const Case& c : cases) {
    // Clearing per case lets the entry count below cover one call only.
    log().Clear();
    Reachability::Force(c.r);
    EXPECT_EQ(Util::InternetConnection(), c.expected);
    // ASSERT, because the next lines index entry 0. Both outcomes log at Warning level, a working
    // connection included.
    ASSERT_EQ(log().Entries().size(), 1u);
    EXPECT_EQ(log().Entries()[0].level, LogLevel::Warning);
    EXPECT_EQ(log().Entries()[0].message, c.line);
  }
}

}  // namespace
}  // namespace hs
