/*
 * Checks a cover that is rubbed away by pointer or by direct calls, and the share of it that has
 * been cleared. A drag passes through the input and pointer routing, the surface erases coverage
 * under its brush, and the changed rectangle of its texture is what gets uploaded for the next
 * drawing. Input and routing state is shared between tests, so the fixture resets it on both
 * sides. World positions are used throughout, with a cover 2 units wide and 64 coverage pixels
 * across.
 */
#include "engine/scratch/ScratchSurface.h"

#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PointerInput.h"

namespace hs::test {
namespace {

class ScratchSurfaceTest : public HeadlessWorld {
 protected:
  void SetUp() override {
    Input::Reset();
    // Installed after the reset, so the scene starts with no buttons or fingers held over from an
    // earlier test.
    Input::Install(scene());
    PointerRouter::ReleaseAll();
  }
  void TearDown() override {
    PointerRouter::ReleaseAll();
    Input::Reset();
  }
  // A 2 x 2 cover at `at` with 32 coverage pixels per unit and a 0.3 brush.
  ScratchSurface* Cover(Vec2 at, const std::string& sprite = "shape:rect") {
    GameObject* g = Create("Cover");
    g->transform()->position(at);
    auto* s = g->AddComponent<ScratchSurface>();
    s->spriteSource(sprite);
    s->size(Vec2(2, 2));
    s->resolution(32);
    s->brushRadius(0.3f);
    return s;
  }
  PointerInput pointer{*this};
};

TEST_F(ScratchSurfaceTest, ProgressIsTheClearedShareOfTheCover) {
  ScratchSurface* s = Cover({0, 0});
  EXPECT_EQ(s->coverWidth(), 64);
  EXPECT_FLOAT_EQ(s->EraseProgress(), 0.f);
  pointer.Drag({-1.5f, 0}, {1.5f, 0});  // a band 0.6 high right across
  float p = s->EraseProgress();
  // The brush is 0.6 high on a cover 2 high, hence 0.3. One row of 64 is about 0.016 of the cover,
  // so the tolerance allows for rows cut by the band's edge.
  EXPECT_NEAR(p, 0.3f, 0.03f);
  EXPECT_FALSE(s->IsCovered(32, 32));
  // Row 2 is 30 pixels from the middle, nearly a whole unit, well outside the 0.3 brush.
  EXPECT_TRUE(s->IsCovered(32, 2));
  pointer.Drag({-1.5f, 0}, {1.5f, 0});
  EXPECT_FLOAT_EQ(s->EraseProgress(), p) << "scratching the same place again adds nothing";
  s->Clear();
  EXPECT_FLOAT_EQ(s->EraseProgress(), 1.f);
  EXPECT_EQ(s->texture()->GetPixel(10, 10).a, 0);
}

TEST_F(ScratchSurfaceTest, TransparentPartsOfThePictureDoNotCount) {
  ScratchSurface* s = Cover({0, 0}, "shape:circle");
  // This point is about 1.34 from the centre, so a brush of 0.3 stops at 1.04, just outside the
  // circle of radius 1.
  s->EraseAt({0.95f, 0.95f});  // a corner outside the circle
  EXPECT_FLOAT_EQ(s->EraseProgress(), 0.f);
  // Passes 0.2 apart overlap with a 0.3 brush and leave no gaps. If float rounding skips the pass
  // at y = 1, the one at 0.8 still reaches 1.1.
  for (float y = -1; y <= 1; y += 0.2f) s->EraseLine({-1, y}, {1, y});
  EXPECT_FLOAT_EQ(s->EraseProgress(), 1.f);
}

TEST_F(ScratchSurfaceTest, TwoSurfacesKeepTheirOwnProgress) {
  ScratchSurface* a = Cover({-1.4f, 0});
  ScratchSurface* b = Cover({1.4f, 3});
  // Runs across the first cover only; the second one spans x from 0.4 to 2.4 and y from 2 to 4.
  pointer.Drag({-2.4f, -0.5f}, {-0.4f, -0.5f});
  EXPECT_GT(a->EraseProgress(), 0.2f);
  EXPECT_FLOAT_EQ(b->EraseProgress(), 0.f);
}

TEST_F(ScratchSurfaceTest, OnlyTheChangedRectangleIsMarkedForUpload) {
  ScratchSurface* s = Cover({0, 0});
  // Takes the marks left from making the cover, so the next call reports only what the brush
  // changed.
  s->texture()->TakeDirty();
  s->EraseAt({0, 0});
  Texture2D::DirtyRect d = s->texture()->TakeDirty();
  EXPECT_GT(d.w, 0);
  // 0.6 x 32 is 19.2 pixels; 22 leaves room for rounding outwards.
  EXPECT_LE(d.w, 22) << "about the brush's diameter (0.6 x 32 px), not the whole 64";
  EXPECT_LE(d.h, 22);
  s->EraseAt({0, 0});
  EXPECT_EQ(s->texture()->TakeDirty().w, 0) << "nothing left to erase there: nothing to upload";
}

TEST_F(ScratchSurfaceTest, InputOffOrAPressTakenByTheUiScratchesNothing) {
  ScratchSurface* s = Cover({0, 0});
  s->InputEnabled(false);
  pointer.Drag({-1, 0}, {1, 0});
  EXPECT_FLOAT_EQ(s->EraseProgress(), 0.f);
  // Back on, so that in the second half only the claimed press can stop the brush.
  s->InputEnabled(true);

  GameObject* panel = Create("Panel");  // a UI element: no collider
  Component* panelPart = panel->transform();
  // The picker answers every press with the panel's transform, so the UI takes the press wherever
  // it lands.
  PointerRouter::ScopedPicker ui(
      PointerRouter::kUiPriority, [&](const PointerEvent&) { return panelPart; }, "ui");
  pointer.Drag({-1, 0}, {1, 0});
  EXPECT_FLOAT_EQ(s->EraseProgress(), 0.f);
}

// The brush follows the pointer wherever routing sends the press: over a
// world object that takes it, by finger, and only a frame's end position
// counts (a press and release within one frame leave no mark).
TEST_F(ScratchSurfaceTest, WorldPressesAndFingersScratchATapWithinAFrameDoesNot) {
  ScratchSurface* s = Cover({0, 0});
  GameObject* prop = Create("Prop");  // a world object that takes every press
  Component* propPart = prop->transform();
  // Set up like the UI picker of the test before, but at world priority, where taking the press
  // must not stop the brush.
  PointerRouter::ScopedPicker world(
      PointerRouter::kWorldPriority, [&](const PointerEvent&) { return propPart; }, "world");
  pointer.Drag({-1.5f, 0.5f}, {1.5f, 0.5f});
  float afterMouse = s->EraseProgress();
  EXPECT_GT(afterMouse, 0.2f);

  PointerInput finger(*this);
  // Clears a second band, y from -0.8 to -0.2, that does not touch the mouse's band above, so its
  // whole area is new progress.
  finger.UseTouch(7).Drag({-1.5f, -0.5f}, {1.5f, -0.5f});
  float afterFinger = s->EraseProgress();
  EXPECT_GT(afterFinger, afterMouse + 0.2f);

  // A second finger while the first rubs does not draw.
  PointerInput first(*this), second(*this);
  first.UseTouch(1).Press({-0.8f, 0.9f});
  float held = s->EraseProgress();
  // If this finger drew, its vertical band would clear far more than the 0.01 allowed, which is
  // about 41 of the 4096 pixels.
  second.UseTouch(2).Drag({0.8f, -0.9f}, {0.8f, 0.9f});
  first.Release();
  EXPECT_LT(s->EraseProgress(), held + 0.01f);

  Vec2 at = PointerInput::ToPixel({0, -0.9f});
  // Press and release are both fed before the frame runs, so the button is already up when the
  // frame ends. The cover is still whole below y = -0.8, so a mark here would raise the progress.
  Input::FeedMouseButton(0, true, at);
  Input::FeedMouseButton(0, false, at);
  float before = s->EraseProgress();
  Frame();
  EXPECT_FLOAT_EQ(s->EraseProgress(), before);
}

TEST_F(ScratchSurfaceTest, ACopyStartsWithAWholeCover) {
  ScratchSurface* s = Cover({0, 0});
  s->EraseAt({0, 0});
  GameObject* copy = scene().Instantiate(s->gameObject());
  auto* c = copy->GetComponent<ScratchSurface>();
  EXPECT_FLOAT_EQ(c->EraseProgress(), 0.f);
  // A shared texture would show the scratches of one cover on the other.
  EXPECT_NE(c->texture(), s->texture());
  EXPECT_GT(s->EraseProgress(), 0.f);
  // Each rubs on its own: the copy holds a pointer watcher of its own.
  copy->transform()->position(Vec2(0, 3));
  pointer.Drag({-1.5f, 3}, {1.5f, 3});
  EXPECT_GT(c->EraseProgress(), 0.2f);
  // The original goes away and a frame passes, so the next drag shows that the copy's watcher does
  // not depend on it.
  scene().Destroy(s->gameObject());
  Frame();
  pointer.Drag({-1.5f, 3.5f}, {1.5f, 3.5f});
  // The bands overlap from 3.2 to 3.3 and together cover 2.7 to 3.8, about 0.55 of the cover. The
  // first alone gives 0.3, so the second drag has to count.
  EXPECT_GT(c->EraseProgress(), 0.4f);
}

TEST_F(ScratchSurfaceTest, DrawsItselfUntilCleared) {
  ScratchSurface* s = Cover({0, 0});
  NullRenderBackend backend;
  SceneRenderer::Render(scene(), backend);
  int mine = 0;
  // Adds 1 for a draw that has both this surface as its source and its own texture.
  for (const auto& d : backend.draws()) mine += d.source == s && d.texture == s->texture().get();
  EXPECT_EQ(mine, 1);
  s->Clear();
  SceneRenderer::Render(scene(), backend);
  for (const auto& d : backend.draws()) EXPECT_NE(d.source, s);
}

// Drawn for real: a red picture under a grey cover, scratched between two frames,
// so the second frame only shows the band if the changed rectangle was uploaded.
TEST_F(ScratchSurfaceTest, TheScratchedBandShowsThePictureBelow) {
  std::string error;
  auto backend = SdlRenderBackend::Offscreen(540, 960, &error);
  ASSERT_TRUE(backend) << error;
  GameObject* picture = Create("Picture");
  auto* spr = picture->AddComponent<SpriteRenderer>();
  spr->spriteSource("shape:rect");
  spr->size(Vec2(2, 2));
  spr->color({1, 0, 0, 1});
  ScratchSurface* s = Cover({0, 0});
  s->color({0.5f, 0.5f, 0.5f, 1});
  s->sortingOrder(1);
  // This first frame puts the whole cover on the renderer's side before anything is scratched.
  SceneRenderer::Render(scene(), *backend);

  pointer.Drag({-1.5f, 0}, {1.5f, 0});
  SceneRenderer::Render(scene(), *backend);
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(backend->ReadPixels(px, w, h));
  // Reads the colour at a world position. Screen pixels are scaled to the image's width, and y is
  // flipped because the image starts at its top row: with h = 960, y = 0 is row 959. Each pixel
  // takes 4 bytes.
  auto at = [&](Vec2 world) {
    Vec2 p = PointerInput::ToPixel(world) * (static_cast<float>(w) / Screen::width());
    size_t i = (static_cast<size_t>(h - 1 - static_cast<int>(p.y)) * w + static_cast<int>(p.x)) * 4;
    return Color32{px[i], px[i + 1], px[i + 2], px[i + 3]};
  };
  // y = 0.7 is above the band, which ends at 0.3, and still inside the cover, which ends at 1.
  Color32 band = at({0, 0}), cover = at({0, 0.7f});
  EXPECT_GT(band.r, 200);
  EXPECT_LT(band.g, 40) << "the red picture shows through the scratch";
  EXPECT_NEAR(cover.r, 128, 10);
  EXPECT_NEAR(cover.g, 128, 10) << "the cover is still grey above the band";
  if (const char* dir = std::getenv("HS_SCREENSHOT_DIR"))
    backend->SavePng(std::string(dir) + "/scratch_surface.png");
}

}  // namespace
}  // namespace hs::test
