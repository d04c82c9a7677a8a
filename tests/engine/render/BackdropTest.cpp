// What lies under a popup is kept as a picture while it does not change: the
// frames drawn that way must be the frames drawn in full, pixel for pixel,
// whatever changes under the popup and however often.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/FrameRecorder.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/Pixels.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

void Rect(RenderBackend& b, const Texture2D* t, float x0, float y0, float x1, float y1, Color c) {
  const Vec2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
  b.DrawQuad(t, corners, 0, 0, 1, 1, c);
}

// A popup over a "level": a picture and a coloured block under a half dim,
// and a panel over the dim. The overlay splits at the dim, or (`split` off)
// draws everything in one go, as every frame was drawn before.
class BackdropTest : public test::HeadlessWorld {
 protected:
  void SetUp() override {
    HeadlessWorld::SetUp();
    picture = std::make_shared<Texture2D>(4, 4);
    picture->Fill({200, 40, 40, 255});
    id = SceneRenderer::AddOverlay(20, [this](Scene&, RenderBackend& b) {
      Under(b);
      Over(b);
    });
    SceneRenderer::SplitOverlay(
        id, [this](Scene&, const RenderBackend&) { return split; },
        [this](Scene&, RenderBackend& b, bool under) { under ? Under(b) : Over(b); });
  }
  void TearDown() override {
    SceneRenderer::RemoveOverlay(id);
    HeadlessWorld::TearDown();
  }
  void Under(RenderBackend& b) {
    Rect(b, picture.get(), 10, 10, 50, 50, {1, 1, 1, 1});
    Rect(b, nullptr, 60, 10, 90, 90, block);
    Rect(b, nullptr, 0, 0, 100, 100, {0, 0, 0, 0.5f});  // the dim
  }
  void Over(RenderBackend& b) { Rect(b, nullptr, 30, 30, 70, 70, {0.2f, 0.9f, 0.3f, 0.8f}); }

  // The frame through `to` (the offscreen backend, or a window's recorder
  // in front of it), and the same frame drawn in full on a second backend.
  void Check(RenderBackend& to, const char* what) {
    SceneRenderer::Render(scene(), to);
    test::Frame kept;
    ASSERT_TRUE(out.backend->ReadPixels(kept.rgba, kept.width, kept.height));
    split = false;
    test::Frame whole = full.Render(scene());
    split = true;
    EXPECT_TRUE(kept.rgba == whole.rgba) << what;
  }

  test::Offscreen out{100, 100}, full{100, 100};
  std::shared_ptr<Texture2D> picture;
  Color block{0, 0, 1, 1};
  bool split = true;
  int id = 0;
};

TEST_F(BackdropTest, KeptFramesAreTheFramesDrawnInFull) {
  for (bool viaRecorder : {false, true}) {
    SCOPED_TRACE(viaRecorder ? "through a window's recorder" : "straight");
    FrameRecorder recorder(*out.backend);
    RenderBackend& to = viaRecorder ? static_cast<RenderBackend&>(recorder) : *out.backend;
    block = {0, 0, 1, 1};
    Check(to, "the first frame");
    Check(to, "the second, which keeps what lies under the panel");
    long before = out.backend->stats().totalDrawCalls;
    Check(to, "the third, copied from the kept picture");
    // The copy and the panel: what lies under it is not drawn again.
    EXPECT_EQ(out.backend->stats().totalDrawCalls - before, 2);

    block = {1, 1, 0, 1};
    Check(to, "a change under the popup");
    Check(to, "the frame after the change");
    Check(to, "and the one after, from the new kept picture");
    block = {0, 0, 1, 1};
    Check(to, "back to the first picture");
    Check(to, "kept again");

    picture->Fill({10, 200, 10, 255});  // new pixels in the same texture
    picture->Apply();
    Check(to, "a texture's pixels changed");
    Check(to, "kept after the texture's change");
    Check(to, "copied after the texture's change");

    split = false;
    Check(to, "the popup gone");
    split = true;
    Check(to, "the popup back over the same level");
    Check(to, "and kept");
  }
}

TEST_F(BackdropTest, AResizedOutputDrawsWhatLiesUnderThePopupAgain) {
  Check(*out.backend, "first");
  Check(*out.backend, "kept");
  out.backend->Resize(120, 80);
  full.backend->Resize(120, 80);
  Check(*out.backend, "resized");
  Check(*out.backend, "kept at the new size");
  Check(*out.backend, "copied at the new size");
}

}  // namespace
}  // namespace hs
