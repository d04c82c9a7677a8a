/*
 * Checks the point list of a line component, the stroke it draws, and how it follows its
 * transform. Each test adds a LineRenderer to an object in the headless scene. The drawing tests
 * then render that scene to a 200 x 200 frame and turn world points into pixels through
 * Camera::DefaultView, as neither of them creates a camera.
 */
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/engine/render/Pixels.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

class LineRendererTest : public test::HeadlessWorld {};

TEST_F(LineRendererTest, PositionsGrowKeepingTheLastPoint) {
  auto* line = Create("line")->AddComponent<LineRenderer>();
  line->positionCount(2);
  line->SetPosition(0, {1, 1, 0});
  line->SetPosition(1, {2, 3, 0});
  // Growing from 2 to 3 points fills the new slot with a copy of the last one, so point 2 reads
  // (2, 3, 0) without being set.
  line->positionCount(line->positionCount() + 1);
  EXPECT_EQ(line->GetPosition(2), Vec3(2, 3, 0));
  line->SetPosition(9, {5, 5, 0});  // out of range: ignored
  EXPECT_EQ(line->positionCount(), 3);
  EXPECT_EQ(line->GetPosition(9), Vec3());
  // Out of world space the points go through the transform: (1, 1) moved by (10, 0) is (11, 1).
  line->useWorldSpace(false);
  line->transform()->position({10, 0, 0});
  EXPECT_EQ(line->WorldPoint(0), Vec2(11, 1));
}

TEST_F(LineRendererTest, DrawsAStrokeOfItsWidthAndColour) {
  test::Offscreen out(200, 200);  // 20 pixels a world unit
  auto* line = Create("line")->AddComponent<LineRenderer>();
  line->SetPositions({{-3, 0, 0}, {0, 0, 0}, {0, 3, 0}});
  line->width(1.f);  // 20 pixels
  line->color({0, 1, 0});
  test::Frame f = out.Render(scene());
  CameraView v = Camera::DefaultView(200, 200);
  auto at = [&](Vec2 w) { return f.AtScreen(v.WorldToPixel(w)); };
  EXPECT_TRUE(test::Near(at({-2, 0}), 0, 255, 0)) << at({-2, 0});
  EXPECT_TRUE(test::Near(at({-2, 0.4f}), 0, 255, 0)) << "within half the width";
  EXPECT_FALSE(test::Near(at({-2, 0.7f}), 0, 255, 0)) << "beyond half the width";
  EXPECT_TRUE(test::Near(at({0, 2}), 0, 255, 0)) << "the second segment";
  // This point is in neither segment's rectangle: the first ends at x = 0, the second starts at y
  // = 0. It is about 0.42 from the corner, within the half width of 0.5, so the join has to paint
  // it.
  EXPECT_TRUE(test::Near(at({0.3f, -0.3f}), 0, 255, 0)) << "the corner is round, not notched";
  EXPECT_FALSE(test::Near(at({2, 2}), 0, 255, 0));
}

TEST_F(LineRendererTest, ALocalLineFollowsARotatedScaledParent) {
  test::Offscreen out(200, 200);
  GameObject* parent = Create("parent");
  parent->transform()->position({1, 1, 0});
  parent->transform()->localScale({2, 2, 1});
  parent->transform()->localEulerAngles({0, 0, 90});
  GameObject* child = Create("line", parent->transform());
  // The parent doubles 0.5 to 1, turns it to point up and adds (1, 1), which gives (1, 2).
  child->transform()->localPosition({0.5f, 0, 0});
  auto* line = child->AddComponent<LineRenderer>();
  line->useWorldSpace(false);
  line->SetPositions({{0, 0, 0}, {1, 0, 0}});  // along the rotated x: straight up
  line->width(0.5f);
  line->color({1, 0, 0});
  line->roundJoins(false);
  test::Frame f = out.Render(scene());
  CameraView v = Camera::DefaultView(200, 200);
  auto at = [&](Vec2 w) { return f.AtScreen(v.WorldToPixel(w)); };
  // Start (1, 2), end (1, 4): the drawn points are the line's world points.
  EXPECT_NEAR(line->WorldPoint(0).x, 1, 1e-4f);
  EXPECT_NEAR(line->WorldPoint(0).y, 2, 1e-4f);
  EXPECT_TRUE(test::Near(at({1, 3}), 255, 0, 0)) << at({1, 3});
  EXPECT_FALSE(test::Near(at({2, 3}), 255, 0, 0));
  EXPECT_FALSE(test::Near(at({1, 1.5f}), 255, 0, 0));
}

}  // namespace
}  // namespace hs
