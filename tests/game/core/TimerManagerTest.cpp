/*
 * Checks delayed and repeating callbacks run by a timer singleton. Each test starts a call with
 * the static DelayCall, advances the headless world by frames or seconds, and compares the frame
 * numbers on which the callback fired, or the state of the returned handle. Frames have a fixed
 * length, so a delay in seconds maps to an exact frame number.
 */
#include "game/core/TimerManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

using test::HeadlessWorld;

// Lets a test run code inside a frame's Update, so DelayCall can be made from there rather than
// between frames.
class Hook : public Component {
  HS_COMPONENT(Hook)

 public:
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

class TimerManagerTest : public HeadlessWorld {
 protected:
  void SetUp() override {
    // An eighth of a second is exact in binary, so sums of frame times carry no rounding error
    // that could move a call by a frame.
    frameSeconds = 0.125f;
    Frame();
  }
  // Frame numbers on which `calls` grew.
  std::vector<int> frames;
  std::function<void()> Record() {
    return [this] { frames.push_back(Time::frameCount()); };
  }
};

TEST_F(TimerManagerTest, ZeroDelayRunsOnceInTheNextFrame) {
  Hook* h = Create("Caller")->AddComponent<Hook>();
  int callFrame = -1;
  h->onUpdate = [&] {
    if (callFrame >= 0) return;
    callFrame = Time::frameCount();
    TimerManager::DelayCall(0, Record(), false);
  };
  Frames(5);
  ASSERT_GT(callFrame, 0);
  EXPECT_EQ(frames, (std::vector<int>{callFrame + 1}));
  EXPECT_EQ(TimerManager::Instance()->gameObject()->name(), "TimerManager");
}

TEST_F(TimerManagerTest, ZeroDelayRepeatingRunsEveryFrame) {
  Hook* h = Create("Caller")->AddComponent<Hook>();
  bool started = false;
  h->onUpdate = [&] {
    if (started) return;
    started = true;
    TimerManager::DelayCall(0, Record(), true);
  };
  Frames(4);
  // SetUp ran frame 1 and the hook makes the call in frame 2, so the runs start at 3 and end with
  // the last frame, 5.
  EXPECT_EQ(frames, (std::vector<int>{3, 4, 5}));
}

TEST_F(TimerManagerTest, RepeatingCallRunsEveryIntervalOfRealTimeUntilStopped) {
  // 1.5 s is 12 frames, so the calls fall on frames 1 + 12, 25 and 37. The next would be 49, past
  // frame 41 where the first step ends.
  RoutineHandle h = TimerManager::DelayCall(1.5f, Record(), true);
  Time::timeScale(0);  // real time: a paused game does not stretch it
  Step(5);             // 40 frames, to t = 5 s
  // Frame 1 is t = 0; frame n is at (n - 1) / 8 s.
  EXPECT_EQ(frames, (std::vector<int>{13, 25, 37}));
  TimerManager::StopDelayCall(h);
  EXPECT_FALSE(h.IsRunning());
  Step(5);
  EXPECT_EQ(frames.size(), 3u);
}

TEST_F(TimerManagerTest, OneShotRunsOnce) {
  TimerManager::DelayCall(0.5f, Record());
  Step(3);
  // 0.5 s is 4 frames after frame 1.
  EXPECT_EQ(frames, (std::vector<int>{5}));
}

TEST_F(TimerManagerTest, NegativeDelayNeverCalls) {
  RoutineHandle h = TimerManager::DelayCall(-1, Record(), true);
  EXPECT_FALSE(h.IsRunning());
  Step(3);
  EXPECT_TRUE(frames.empty());
}

TEST_F(TimerManagerTest, WithoutACallbackItJustWaits) {
  RoutineHandle once = TimerManager::DelayCall(0.25f, nullptr);
  RoutineHandle repeat = TimerManager::DelayCall(0.25f, nullptr, true);
  Step(1);
  EXPECT_FALSE(once.IsRunning());
  EXPECT_TRUE(repeat.IsRunning());
}

TEST_F(TimerManagerTest, DestroyingTheManagerEndsEveryCall) {
  RoutineHandle h = TimerManager::DelayCall(0.25f, Record(), true);
  Destroy(TimerManager::Instance()->gameObject());
  Step(1);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(frames.empty());
}

TEST_F(TimerManagerTest, StopWithAnEmptyHandleOrNoManagerDoesNothing) {
  TimerManager::StopDelayCall(RoutineHandle());
  EXPECT_EQ(TimerManager::InstanceIfAny(), nullptr);  // nothing was made
  RoutineHandle h = TimerManager::DelayCall(1, Record());
  DestroyImmediate(TimerManager::Instance()->gameObject());
  // The handle outlived its manager. Stopping it must not bring a new manager into being.
  TimerManager::StopDelayCall(h);
  EXPECT_EQ(TimerManager::InstanceIfAny(), nullptr);
}

}  // namespace
}  // namespace hs
