// A window draws only frames that differ from the one on screen: whatever
// changes what a frame draws makes it draw, and a still scene draws nothing.
#include "engine/render/FrameRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

// Puts the recorder between the scene renderer and a null backend that counts what reaches it.
// Every rendered frame goes through the recorder, so a frame it holds back shows up as an
// unchanged count in the output.
class FrameRecorderTest : public test::HeadlessWorld {
 protected:
  void SetUp() override {
    Create("camera")->AddComponent<Camera>();
    sprite = Create("sprite")->AddComponent<SpriteRenderer>();
    sprite->spriteSource("shape:rect");
    scene().hooks.render = [this] { SceneRenderer::Render(scene(), recorder); };
  }
  // Whether the next frame reached the output.
  bool Drew() {
    // The output's own frame count is the independent witness: the recorder's answer must agree
    // with it.
    long before = out.stats().frames;
    Frame();
    EXPECT_EQ(recorder.drewLast(), out.stats().frames != before);
    return recorder.drewLast();
  }
  NullRenderBackend out{270, 480};
  // Declared after the output it is built on, because members are constructed in this order.
  FrameRecorder recorder{out};
  SpriteRenderer* sprite = nullptr;
};

TEST_F(FrameRecorderTest, AStillSceneDrawsOnceThenRests) {
  EXPECT_TRUE(Drew()) << "the first frame is drawn";
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Drew()) << "frame " << i;
  // Nothing in the scene changed, so only this call can cause the next draw, and it does so for
  // one frame only.
  recorder.Invalidate();  // the window was exposed
  EXPECT_TRUE(Drew());
  EXPECT_FALSE(Drew());
}

TEST_F(FrameRecorderTest, EveryKindOfChangeDrawsAgain) {
  auto tex = std::make_shared<Texture2D>(4, 4);
  auto* textured = Create("textured")->AddComponent<SpriteRenderer>();
  textured->sprite(Sprite::Create(tex));
  // The cases run in order on one scene and their changes add up: "shown" only counts as a change
  // because "hidden" came before it.
  struct Case {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"a move",
       [&] {
         sprite->transform()->localPosition({1, 2, 0});
       }},
      {"a scale",
       [&] {
         sprite->transform()->localScale({2, 2, 1});
       }},
      {"a colour",
       [&] {
         sprite->color({1, 0, 0, 0.5f});
       }},
      {"another sprite", [&] { sprite->spriteSource("shape:circle"); }},
      {"a sorting order", [&] { sprite->sortingOrder(5); }},  // now over `textured`
      {"hidden", [&] { sprite->gameObject()->SetActive(false); }},
      {"shown", [&] { sprite->gameObject()->SetActive(true); }},
      {"new pixels in a texture",
       [&] {
         // The sprite and the texture object stay the same, so the new pixels alone must make the
         // frame count as different.
         tex->SetPixel(1, 1, {255, 0, 0, 255});
         tex->Apply();
       }},
      {"the background",
       [&] {
         Camera::main()->backgroundColor({0, 0, 1, 1});
       }},
      {"a resized output", [&] { out.Resize(300, 480); }},
  };
  // Uses up the first frame, which is drawn in any case and would hide a first change that goes
  // unnoticed.
  ASSERT_TRUE(Drew());
  for (const Case& c : cases) {
    c.change();
    EXPECT_TRUE(Drew()) << c.what;
    EXPECT_FALSE(Drew()) << "after " << c.what;
  }
}

TEST_F(FrameRecorderTest, APlayingTweenDrawsEachFrameAndRestsWhenDone) {
  ASSERT_TRUE(Drew());
  tween::LocalMoveX(sprite->transform(), 3, 0.1f);
  int drawn = 0;
  // Drew() adds 1 for a drawn frame and 0 for a resting one.
  for (int i = 0; i < 12; ++i) drawn += Drew();
  EXPECT_GE(drawn, 5);
  EXPECT_FALSE(Drew()) << "the tween is over";
}

TEST_F(FrameRecorderTest, WhatIsDrawnIsWhatTheSceneDraws) {
  // The recorded frame reaches the output as the same calls, in order.
  NullRenderBackend direct{270, 480};
  Create("b")->AddComponent<SpriteRenderer>()->spriteSource("shape:circle");
  Frame();
  // The same unchanged scene, drawn without the recorder into an output of the same size, gives
  // the calls to compare with.
  SceneRenderer::Render(scene(), direct);
  // An ASSERT, because the loop indexes both lists by the length of one.
  ASSERT_EQ(out.draws().size(), direct.draws().size());
  for (size_t i = 0; i < direct.draws().size(); ++i) {
    EXPECT_EQ(out.draws()[i].texture, direct.draws()[i].texture);
    EXPECT_EQ(out.draws()[i].vertexCount, direct.draws()[i].vertexCount);
  }
  EXPECT_EQ(out.clearColor(), direct.clearColor());
}

// What the scene has scheduled decides how long a resting window may sleep.
class NextDueTest : public test::HeadlessWorld {
 protected:
  // An empty component, there only to start routines on.
  struct Host : Component {};
  static constexpr double kNever = std::numeric_limits<double>::infinity();
};

// Writes through the pointer when the wait ends, so the flag must outlive the routine.
Routine WaitThen(float seconds, bool* done) {
  co_await WaitSeconds(seconds);
  *done = true;
}

// Never finishes, so its scene has work due in every frame.
Routine EveryFrame() {
  for (;;) co_await NextFrame();
}

TEST_F(NextDueTest, TweensDelayedCallsAndRoutines) {
  Frame();
  EXPECT_EQ(scene().NextDue(), kNever) << "nothing scheduled";
  Transform* t = Create("t")->transform();
  Frame();

  tween::DelayedCall(2, [] {});
  // The answer is the time left from now, not a point in time: 2 at first, 1.5 after half a
  // second.
  EXPECT_NEAR(scene().NextDue(), 2, 1e-3);
  Step(0.5f);
  EXPECT_NEAR(scene().NextDue(), 1.5, 0.02);
  tween::LocalMoveX(t, 1, 0.5f);
  // The delayed call still has about 1.5 s to go, but the soonest need wins.
  EXPECT_EQ(scene().NextDue(), 0) << "a playing tween wants every frame";
  // Long enough for both the 0.5 s tween and the rest of the delayed call.
  Step(2.5f);
  EXPECT_EQ(scene().NextDue(), kNever);

  auto* host = Create("host")->AddComponent<Host>();
  bool done = false;
  host->StartRoutine(WaitThen(1, &done));
  Frame();
  // The tolerance leaves room for the frame that has just run.
  EXPECT_NEAR(scene().NextDue(), 1, 0.02);
  Step(1.1f);
  EXPECT_TRUE(done);
  EXPECT_EQ(scene().NextDue(), kNever);

  host->StartRoutine(EveryFrame());
  Frame();
  EXPECT_EQ(scene().NextDue(), 0);
}

TEST_F(NextDueTest, QueuedWorkIsDueNowAndWakesTheWaiter) {
  Frame();
  int wakes = 0;
  scene().wakeOnPost([&] { ++wakes; });
  scene().postBox()->Post([] {});
  // The callback ran within Post itself, before any frame, which is what lets a post end a sleep.
  EXPECT_EQ(wakes, 1);
  EXPECT_EQ(scene().NextDue(), 0);
  // Running a frame empties the queue, so nothing is due afterwards.
  Frame();
  EXPECT_EQ(scene().NextDue(), kNever);
}

}  // namespace
}  // namespace hs
