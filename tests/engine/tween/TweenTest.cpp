/*
 * Drives tweens frame by frame in a headless scene and checks positions, callbacks and the number
 * still active. A test starts tweens through the tween functions, steps the world with Frames, and
 * reads the result from the transform or from the scene's TweenManager. With frames of an eighth
 * of a second, eight make one second, and the expected numbers follow from that. The time scale is
 * shared state, so tests that change it set it back to 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

using test::HeadlessWorld;

// Eighth-second frames: every time sums exactly, so ends are reached on the
// frame they should be.
class TweenTest : public HeadlessWorld {
 protected:
  void SetUp() override {
    frameSeconds = 0.125f;
    // Spending the frame without duration here means that Frames(n) in a test advances exactly n
    // eighths of a second.
    Frame();  // the first frame has no duration
    obj = Create("Obj");
    t = obj->transform();
  }
  TweenManager& tweens() { return scene().tweens(); }
  float X() const { return t->localPosition().x; }

  GameObject* obj = nullptr;
  Transform* t = nullptr;
};

TEST_F(TweenTest, MovesWithTheEaseAndEndsExactlyOnTheTarget) {
  bool done = false;
  tween::LocalMoveX(t, 10, 1.f).SetEase(Ease::InCubic).OnComplete([&] { done = true; });
  Frames(4);
  // Four frames are half of the second, and InCubic gives 0.5^3 = 0.125 of the way.
  EXPECT_NEAR(X(), 10 * 0.125f, 1e-3f);
  EXPECT_FALSE(done);
  Frames(4);
  EXPECT_FLOAT_EQ(X(), 10);
  EXPECT_TRUE(done);
  EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  tween::LocalMoveX(t, 10, 1.f);
  Frames(4);
  // OutQuad at one half is 1 - 0.5^2 = 0.75.
  EXPECT_NEAR(X(), 7.5f, 1e-3f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadAfterIt) {
  bool started = false;
  tween::LocalMoveX(t, 10, 1.f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
    started = true;
  });
  Frames(3);
  EXPECT_FALSE(started);
  t->localPosition({2, 0, 0});  // moved while waiting: the tween starts from here
  // The fourth frame completes the 0.5 s delay: OnStart fires and the start value is read as 2,
  // with no movement yet.
  Frames(1);
  EXPECT_TRUE(started);
  EXPECT_NEAR(X(), 2, 1e-3f);
  Frames(4);
  // The span is now 2 to 10, so half of the second covers half of 8.
  EXPECT_NEAR(X(), 2 + 8 * 0.5f, 1e-3f);
}

struct LoopCase {
  const char* name;
  LoopType type;
  // x after 0.5, 1.5 and 2.5 s of a linear 0 -> 10 move over 1 s, 3 loops.
  float at05, at15, at25, end;
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, Loops) {
  const LoopCase& c = GetParam();
  int completed = 0;
  tween::LocalMoveX(t, 10, 1.f).SetEase(Ease::Linear).SetLoops(3, c.type).OnComplete([&] {
    ++completed;
  });
  Frames(4);
  EXPECT_NEAR(X(), c.at05, 1e-3f);
  Frames(8);
  EXPECT_NEAR(X(), c.at15, 1e-3f);
  Frames(8);
  EXPECT_NEAR(X(), c.at25, 1e-3f);
  // This runs to 3.5 s, past the end at 3 s, to show that the value stays put and OnComplete fires
  // once, not once per loop.
  Frames(8);
  EXPECT_NEAR(X(), c.end, 1e-3f);
  EXPECT_EQ(completed, 1);
}

// The samples fall in the middle of each loop, where Restart and Yoyo agree; Yoyo's third pass
// runs forward, so it ends on 10 too. Incremental starts each loop where the last one ended, hence
// 15, 25 and 30.
INSTANTIATE_TEST_SUITE_P(Tween, TweenLoopTest,
                         ::testing::Values(LoopCase{"Restart", LoopType::Restart, 5, 5, 5, 10},
                                           LoopCase{"Yoyo", LoopType::Yoyo, 5, 5, 5, 10},
                                           LoopCase{"Incremental", LoopType::Incremental, 5, 15, 25,
                                                    30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, YoyoComesBackOnTheSecondLoop) {
  tween::LocalMoveX(t, 10, 1.f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  // At 1.25 s the way back is a quarter done: 10 - 2.5 = 7.5.
  Frames(10);
  EXPECT_NEAR(X(), 7.5f, 1e-3f);
  Frames(6);
  EXPECT_NEAR(X(), 0, 1e-3f);
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilled) {
  Tween tw = tween::LocalMoveX(t, 10, 1.f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
  // 76 frames are 9.5 s, half way through the tenth loop.
  Frames(76);
  EXPECT_TRUE(tw.IsActive());
  EXPECT_NEAR(X(), 5, 1e-3f);
  tw.Kill();
  EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
  GameObject* other = Create("Other");
  tween::LocalMoveX(t, 10, 1.f).SetEase(Ease::Linear);
  tween::LocalMoveX(other->transform(), 10, 1.f).SetEase(Ease::Linear).SetUnscaled();
  Time::timeScale(0);
  Frames(4);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_NEAR(other->transform()->localPosition().x, 5, 1e-3f);
  Time::timeScale(1);
}

struct KillCase {
  const char* name;
  bool byId;
  bool complete;
};

class TweenKillTest : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKillTest, KillStopsAndCompleteJumpsToTheEnd) {
  const KillCase& c = GetParam();
  int completed = 0;
  GameObject* other = Create("Other");
  tween::LocalMoveX(t, 10, 1.f).SetEase(Ease::Linear).SetId("a").OnComplete([&] { ++completed; });
  // This one is still in its delay when the kill comes. It must be counted and removed as well, so
  // a kill reports 2; having no callback, it leaves completed at 1 at most.
  tween::LocalMoveX(t, 10, 1.f).SetEase(Ease::Linear).SetId("a").SetDelay(5);
  // Untouched by either kill.
  tween::LocalMoveX(other->transform(), 10, 1.f).SetEase(Ease::Linear).SetId("b");
  Frames(4);
  int killed = c.byId ? tween::Kill(std::string("a"), c.complete) : tween::Kill(t, c.complete);
  EXPECT_EQ(killed, 2);
  EXPECT_EQ(completed, c.complete ? 1 : 0);
  EXPECT_NEAR(X(), c.complete ? 10 : 5, 1e-3f);
  EXPECT_EQ(tweens().CountTarget(t), 0);
  EXPECT_EQ(tweens().CountId("a"), 0);
  // Two more frames show that nothing moves the killed target any longer, while the other object
  // goes on to 0.75 of its way.
  Frames(2);
  EXPECT_NEAR(X(), c.complete ? 10 : 5, 1e-3f);
  EXPECT_NEAR(other->transform()->localPosition().x, 7.5f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenKillTest,
                         ::testing::Values(KillCase{"ByTarget", false, false},
                                           KillCase{"ByTargetComplete", false, true},
                                           KillCase{"ById", true, false},
                                           KillCase{"ByIdComplete", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, DestroyedTargetKillsItsTweensWithoutCompleting) {
  bool completed = false, killed = false;
  GameObject* child = Create("Child", t);
  tween::LocalMoveX(child->transform(), 10, 1.f).OnComplete([&] { completed = true; }).OnKill([&] {
    killed = true;
  });
  // A Float tween has only getters and setters to work with; SetTarget is what ties it to obj, so
  // that it ends with the object.
  tween::Float([] { return 0.f; }, [](float) {}, 1, 1.f).SetTarget(obj);
  Frames(2);
  EXPECT_EQ(tweens().ActiveCount(), 2);
  // Destroying the parent takes the child along, so the tween on the child's transform must go
  // too, through OnKill and not OnComplete.
  Destroy(obj);
  Frame();
  EXPECT_TRUE(killed);
  EXPECT_FALSE(completed);
  EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, DelayedCallRunsOnceOnItsClock) {
  int scaled = 0, unscaled = 0;
  tween::DelayedCall(0.5f, [&] { ++scaled; });
  tween::DelayedCall(
      0.5f, [&] { ++unscaled; }, true);
  // At half speed, four frames give the unscaled call its 0.5 s but the scaled one only 0.25 s;
  // that one needs eight.
  Time::timeScale(0.5f);
  Frames(3);
  EXPECT_EQ(unscaled, 0);
  Frames(1);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
  Frames(4);
  EXPECT_EQ(scaled, 1);
  Frames(8);
  EXPECT_EQ(scaled, 1);
  EXPECT_EQ(unscaled, 1);
  Time::timeScale(1);
}

TEST_F(TweenTest, CompletingADelayedTweenSkipsStraightToTheEnd) {
  bool done = false;
  tween::LocalMoveX(t, 4, 1.f).SetDelay(10).OnComplete([&] { done = true; });
  // Neither the delay nor the duration is waited for: the end value and the callback come within
  // this call, with no frame run.
  tween::Complete(t);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(X(), 4);
}

TEST_F(TweenTest, RelativeAndFrom) {
  t->localPosition({1, 0, 0});
  // Relative makes the 2 an offset from the start: 1 + 2 = 3.
  tween::LocalMoveX(t, 2, 1.f).SetRelative();
  Frames(8);
  EXPECT_FLOAT_EQ(X(), 3);
  // From swaps the ends: the tween starts at 0 and runs to the current 3, so one frame gives 3 / 8
  // = 0.375.
  tween::LocalMoveX(t, 0, 1.f).From().SetEase(Ease::Linear);
  Frames(1);
  EXPECT_NEAR(X(), 0.375f, 1e-3f);
  Frames(7);
  EXPECT_FLOAT_EQ(X(), 3);
}

TEST_F(TweenTest, RotateGoesBeyond360) {
  tween::LocalRotate(t, {0, 0, -360}, 1.f).SetEase(Ease::Linear);
  Frames(4);
  // The raw angles aren't wrapped, so a full turn reads as -360 and the direction of the turn is
  // kept.
  EXPECT_NEAR(t->localEulerAnglesRaw().z, -180, 1e-3f);
  Frames(4);
  EXPECT_NEAR(t->localEulerAnglesRaw().z, -360, 1e-3f);
}

TEST_F(TweenTest, ShakeMovesAboutTheStartAndReturnsToRest) {
  t->localPosition({1, 2, 0});
  bool done = false;
  tween::ShakePosition(t, 1.f, 0.5f).SetDelay(0.25f).OnComplete([&] { done = true; });
  Frames(2);  // the delay ends on this frame: the shake starts at rest, no jump
  EXPECT_EQ(t->localPosition(), (Vec3{1, 2, 0}));
  bool moved = false;
  // Seven frames cover 0.875 s of the one-second shake, so every sample falls before the end. Each
  // axis must stay within the strength of 0.5.
  for (int i = 0; i < 7; ++i) {
    Frame();
    Vec3 p = t->localPosition();
    if (Vec3::Distance(p, {1, 2, 0}) > 0.01f) moved = true;
    EXPECT_LE(std::abs(p.x - 1), 0.5f + 1e-4f);
    EXPECT_LE(std::abs(p.y - 2), 0.5f + 1e-4f);
  }
  EXPECT_TRUE(moved);
  Frames(2);
  EXPECT_TRUE(done);
  EXPECT_EQ(t->localPosition(), (Vec3{1, 2, 0}));
}

TEST_F(TweenTest, AFailingSetterKillsOnlyThatTweenAndNamesTheTarget) {
  tween::Float([] { return 0.f; }, [](float) { throw std::runtime_error("bad setter"); }, 1, 1.f)
      .SetTarget(obj);
  tween::LocalMoveX(t, 10, 1.f).SetEase(Ease::Linear);
  Frames(4);
  // The exception is caught and logged per tween, so the second tween keeps moving and is the one
  // left active.
  EXPECT_TRUE(log().Contains(LogLevel::Error, "Tween on target 'Obj' failed: bad setter"));
  EXPECT_NEAR(X(), 5, 1e-3f);
  EXPECT_EQ(tweens().ActiveCount(), 1);
}

TEST_F(TweenTest, CompleteCallbackMayStartTheNextTweenOnTheSameTarget) {
  // The callback adds a tween while the finished one is being dealt with. The new one must count
  // as the target's only tween and must not move it before the next frame.
  tween::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear).OnComplete([this] {
    tween::LocalMoveX(t, 0, 0.5f).SetEase(Ease::Linear);
  });
  Frames(4);
  EXPECT_FLOAT_EQ(X(), 1);
  EXPECT_EQ(tweens().CountTarget(t), 1);
  Frames(4);
  EXPECT_NEAR(X(), 0, 1e-3f);
}

TEST_F(TweenTest, SlotsAreReused) {
  for (int round = 0; round < 3; ++round) {
    // A 0.1 s call is due within one 0.125 s frame, so each round's fifty are finished before the
    // next fifty are added.
    for (int i = 0; i < 50; ++i) tween::DelayedCall(0.1f, [] {});
    Frames(2);
  }
  EXPECT_EQ(tweens().ActiveCount(), 0);
}

}  // namespace
}  // namespace hs
