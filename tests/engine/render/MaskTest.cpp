/*
 * Renders small scenes and reads pixels back to check that masks cut sprites to a circle, and that
 * a nine-slice sprite keeps its corners when stretched. The mask tests stack full-view pictures
 * that differ in colour, order and mask interaction, so the colour at a point tells which picture
 * won there. They change the lens and render again to see the new state. The sliced test uses a
 * real camera instead of the default view and probes screen pixels directly.
 */
#include "engine/render/SpriteMask.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/Pixels.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

// 200 x 200 pixels, no camera: the default view, 20 pixels a world unit,
// the origin in the middle.
class MaskTest : public test::HeadlessWorld {
 protected:
  // 10 x 10 units fill the whole view at 20 pixels a unit, so a probe's colour depends on order,
  // mask and alpha, not on where a picture ends.
  SpriteRenderer* Picture(const std::string& name, Color c, SpriteMaskInteraction mi, int order) {
    auto* s = Create(name)->AddComponent<SpriteRenderer>();
    s->spriteSource("shape:rect");
    s->size(Vec2{10, 10});
    s->color(c);
    s->sortingOrder(order);
    s->maskInteraction(mi);
    return s;
  }
  // The converted position counts y from the bottom, hence AtScreen, which flips the row, and not
  // Frame::At.
  Color32 At(const test::Frame& f, Vec2 world) {
    return f.AtScreen(Camera::DefaultView(200, 200).WorldToPixel(world));
  }
  // A member, so each test gets a fresh one; its constructor also sets Screen to the same 200 x
  // 200.
  test::Offscreen out{200, 200};
};

TEST_F(MaskTest, TheLensShowsOnePictureInsideAndAnotherOutside) {
  Picture("ground", {0.5f, 0.5f, 0.5f}, SpriteMaskInteraction::None, 0);
  SpriteRenderer* question =
      Picture("question", {1, 0, 0}, SpriteMaskInteraction::VisibleOutsideMask, 1);
  SpriteRenderer* answer =
      Picture("answer", {0, 0, 1}, SpriteMaskInteraction::VisibleInsideMask, 1);
  GameObject* lens = Create("lens");
  lens->AddComponent<SpriteMask>()->radius(2);
  lens->transform()->position({1, 1, 0});

  test::Frame f = out.Render(scene());
  struct Probe {
    Vec2 world;
    int r, g, b;
  };
  // With the centre at (1, 1) and radius 2, the second probe is 1.7 away, the third 2.4 and the
  // last 2.5.
  const Probe first[] = {
      {{1, 1}, 0, 0, 255},     // lens centre
      {{2.7f, 1}, 0, 0, 255},  // inside near the rim
      {{3.4f, 1}, 255, 0, 0},  // just outside
      {{-3, -3}, 255, 0, 0},   // far outside
      {{1, 3.5f}, 255, 0, 0},  // above
  };
  for (const Probe& p : first)
    EXPECT_TRUE(test::Near(At(f, p.world), p.r, p.g, p.b))
        << "at (" << p.world.x << ", " << p.world.y << "): " << At(f, p.world);

  // The next render must use the new position: (1, 1) is now about 4.2 from the lens centre, so it
  // turns from blue to red.
  lens->transform()->position({-2, -2, 0});
  f = out.Render(scene());
  EXPECT_TRUE(test::Near(At(f, {-2, -2}), 0, 0, 255)) << At(f, {-2, -2});
  EXPECT_TRUE(test::Near(At(f, {1, 1}), 255, 0, 0)) << At(f, {1, 1});

  // Lifting the mask: both are drawn everywhere, in hierarchy order.
  question->maskInteraction(SpriteMaskInteraction::None);
  answer->maskInteraction(SpriteMaskInteraction::None);
  f = out.Render(scene());
  EXPECT_TRUE(test::Near(At(f, {1, 1}), 0, 0, 255));
  EXPECT_TRUE(test::Near(At(f, {-4, 4}), 0, 0, 255));
}

TEST_F(MaskTest, LensesAtTheEdgeAndSeveralLensesTogether) {
  Picture("question", {1, 0, 0}, SpriteMaskInteraction::VisibleOutsideMask, 1);
  Picture("answer", {0, 0, 1}, SpriteMaskInteraction::VisibleInsideMask, 1);
  GameObject* a = Create("lens A");
  a->AddComponent<SpriteMask>()->radius(2);
  a->transform()->position({4.5f, 0, 0});  // half off the right edge
  test::Frame f = out.Render(scene());
  // The circle spans x from 2.5 to 6.5 and the view ends at 5, so 4.8 is inside the lens and 2 is
  // outside.
  EXPECT_TRUE(test::Near(At(f, {4.8f, 0}), 0, 0, 255)) << At(f, {4.8f, 0});
  EXPECT_TRUE(test::Near(At(f, {2, 0}), 255, 0, 0)) << At(f, {2, 0});

  GameObject* b = Create("lens B");
  b->AddComponent<SpriteMask>()->radius(1);
  b->transform()->position({-3, 3, 0});
  f = out.Render(scene());
  for (Vec2 p : {Vec2{4.8f, 0}, Vec2{-3, 3}})
    EXPECT_TRUE(test::Near(At(f, p), 0, 0, 255)) << "inside either lens: " << At(f, p);
  EXPECT_TRUE(test::Near(At(f, {0, -3}), 255, 0, 0)) << "outside both";

  // A lens scaled to nothing (the glass's pop) hides what is inside only.
  a->transform()->localScale({0, 0, 1});
  // With B inactive too, no masked area is left, so even A's own centre shows the outside picture.
  b->SetActive(false);
  f = out.Render(scene());
  EXPECT_TRUE(test::Near(At(f, {4.5f, 0}), 255, 0, 0)) << At(f, {4.5f, 0});
}

TEST_F(MaskTest, TranslucentContentBlendsAsIfUnmasked) {
  Picture("ground", {0.5f, 0.5f, 0.5f}, SpriteMaskInteraction::None, 0);
  Picture("veil", {0, 0, 1, 0.5f}, SpriteMaskInteraction::VisibleInsideMask, 1);
  Create("lens")->AddComponent<SpriteMask>()->radius(2);
  // Inside the lens red and green come to half of 128, which is 64, and blue to 128 + 64, about
  // 191. Applying the veil's alpha twice would leave blue near 128.
  test::Frame f = out.Render(scene());
  // 50 % blue over 50 % grey, not darkened by a second alpha.
  EXPECT_TRUE(test::Near(At(f, {0, 0}), 64, 64, 191, 6)) << At(f, {0, 0});
  EXPECT_TRUE(test::Near(At(f, {4, 4}), 128, 128, 128, 6)) << At(f, {4, 4});
}

TEST_F(MaskTest, TheLensScalesWithItsTransformAndUnmaskedSpritesDrawOnTop) {
  Picture("ground", {0, 0, 0}, SpriteMaskInteraction::None, 0);
  Picture("answer", {0, 1, 0}, SpriteMaskInteraction::VisibleInsideMask, 1);
  GameObject* glass = Create("glass");
  glass->transform()->localScale({2, 1, 1});  // an ellipse 4 wide, 2 high
  Create("lens", glass->transform())->AddComponent<SpriteMask>()->radius(1);
  // The rim is given no mask interaction, and order 5 puts it above the answer at order 1.
  auto* rim = Create("rim", glass->transform())->AddComponent<SpriteRenderer>();
  rim->spriteSource("shape:rect");
  rim->size(Vec2{0.2f, 0.2f});
  rim->color({1, 1, 0});
  rim->sortingOrder(5);
  test::Frame f = out.Render(scene());
  EXPECT_TRUE(test::Near(At(f, {1.6f, 0}), 0, 255, 0)) << "wide along x";
  EXPECT_TRUE(test::Near(At(f, {0, 1.4f}), 0, 0, 0)) << "short along y";
  EXPECT_TRUE(test::Near(At(f, {0, 0}), 255, 255, 0)) << "the rim is not masked";
}

}  // namespace
}  // namespace hs

namespace hs {
namespace {

class SlicedTest : public test::HeadlessWorld {};

TEST_F(SlicedTest, RoundedCornersKeepTheirSizeWhenStretched) {
  test::Offscreen out(200, 200);
  auto* cam = Create("Main Camera")->AddComponent<Camera>();
  cam->orthographicSize(1);  // 100 pixels a world unit
  cam->backgroundColor(Color::Black());
  auto* panel = Create("panel")->AddComponent<SpriteRenderer>();
  panel->spriteSource("shape:roundrect");
  panel->size(Vec2{1.8f, 1.0f});  // pixels 10..190 x 50..150, corners 25 pixels round
  test::Frame f = out.Render(scene());
  EXPECT_TRUE(test::Near(f.AtScreen({100, 100}), 255, 255, 255));
  EXPECT_TRUE(test::Near(f.AtScreen({11, 149}), 0, 0, 0)) << "the corner is cut";
  // The left corner ends at x = 10 + 25 = 35, so 40 is already on the straight top edge.
  EXPECT_TRUE(test::Near(f.AtScreen({40, 149}), 255, 255, 255))
      << "the straight edge starts one corner radius in, however wide the panel";
  // Simple stretches the picture as a whole, without fixed border slices, so the corner widens
  // with the panel and reaches past x = 40.
  panel->drawMode(SpriteDrawMode::Simple);
  f = out.Render(scene());
  EXPECT_TRUE(test::Near(f.AtScreen({40, 149}), 0, 0, 0)) << "stretched, the corner grows";
}

}  // namespace
}  // namespace hs
