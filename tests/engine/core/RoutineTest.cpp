/*
 * Tests coroutine routines that belong to a component: when they resume within a frame, which
 * clock their waits follow, how they nest, and what stops them. Routines and the host component
 * write to one shared trace, with the frame number attached to each entry, so a single list shows
 * both order and timing. The fixture runs one frame before a test begins, so entries made right
 * after StartRoutine carry 1 and the next frame is 2. A routine runs up to its first wait inside
 * StartRoutine itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

using test::HeadlessWorld;

// Records the phase a routine resumed in, relative to the frame's hooks.
std::vector<std::string>& Trace() {
  static std::vector<std::string> t;
  return t;
}

// Marks the Update and LateUpdate of each frame, so that a routine's own marks can be placed
// between them.
class Host : public Component {
  HS_COMPONENT(Host)

 protected:
  void Update() override { Trace().push_back("Update" + std::to_string(Time::frameCount())); }
  void LateUpdate() override { Trace().push_back("Late" + std::to_string(Time::frameCount())); }
};

void Mark(const std::string& what) { Trace().push_back(what + std::to_string(Time::frameCount())); }

class RoutineTest : public HeadlessWorld {
 protected:
  void SetUp() override {
    Trace().clear();
    // A fixed step of 0.1 s turns waiting times into whole frame counts.
    frameSeconds = 0.1f;
    host = Create("Host")->AddComponent<Host>();
    Frame();  // the first frame has no duration
    Trace().clear();
  }
  Host* host = nullptr;
};

Routine NextFrameTwice() {
  Mark("a");
  co_await NextFrame();
  Mark("b");
  co_await NextFrame();
  Mark("c");
}

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndNextFrameResumesAfterUpdate) {
  // Runs to the first co_await before returning, which is why a1 is in the trace with no frame
  // run.
  RoutineHandle h = host->StartRoutine(NextFrameTwice());
  EXPECT_EQ(Trace(), (std::vector<std::string>{"a1"}));
  EXPECT_TRUE(h.IsRunning());
  Frames(2);
  EXPECT_EQ(Trace(),
            (std::vector<std::string>{"a1", "Update2", "b2", "Late2", "Update3", "c3", "Late3"}));
  EXPECT_FALSE(h.IsRunning());
}

Routine EndOfFrameOnce() {
  co_await EndOfFrame();
  Mark("end");
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdate) {
  host->StartRoutine(EndOfFrameOnce());
  // One frame suffices: the wait ends in the same frame, after its LateUpdate.
  Frame();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Update2", "Late2", "end2"}));
}

Routine WaitThenMark(float seconds, bool real) {
  if (real)
    co_await WaitRealSeconds(seconds);
  else
    co_await WaitSeconds(seconds);
  Mark("done");
}

struct WaitCase {
  const char* name;
  bool real;
  float timeScale;
  // The paused case uses 100, the test's cap on frames, to mean that the wait never ended.
  int framesUntilDone;  // at 0.1 s a frame, for a 0.5 s wait
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, WaitsTheRightClock) {
  const WaitCase& c = GetParam();
  Time::timeScale(c.timeScale);
  RoutineHandle h = host->StartRoutine(WaitThenMark(0.5f, c.real));
  int frames = 0;
  // The cap keeps a wait that never finishes from hanging the test.
  while (h.IsRunning() && frames < 100) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, c.framesUntilDone);
}

// At half speed a frame adds 0.05 s of game time, so 0.5 s takes 10 frames; real time ignores the
// scale and takes 5.
INSTANTIATE_TEST_SUITE_P(Engine, RoutineWaitTest,
                         ::testing::Values(WaitCase{"GameTime", false, 1, 5},
                                           WaitCase{"GameTimeAtHalfSpeed", false, 0.5f, 10},
                                           WaitCase{"GameTimePausedNeverEnds", false, 0, 100},
                                           WaitCase{"RealTime", true, 1, 5},
                                           WaitCase{"RealTimeIgnoresPause", true, 0, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

Routine UntilFlag(const bool* flag) {
  // The condition reads through the pointer on each check, so the flag must outlive the routine.
  co_await WaitUntil([flag] { return *flag; });
  Mark("until");
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrame) {
  bool flag = false;
  RoutineHandle h = host->StartRoutine(UntilFlag(&flag));
  // Frames 2 to 4 find the flag unset; it is set before frame 5, hence the mark until5.
  Frames(3);
  EXPECT_TRUE(h.IsRunning());
  flag = true;
  Frame();
  EXPECT_FALSE(h.IsRunning());
  EXPECT_NE(std::find(Trace().begin(), Trace().end(), "until5"), Trace().end());
}

TEST_F(RoutineTest, WaitUntilAlreadyTrueDoesNotWait) {
  bool flag = true;
  RoutineHandle h = host->StartRoutine(UntilFlag(&flag));
  // A condition that already holds does not suspend the routine, so it finishes inside
  // StartRoutine.
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(Trace(), (std::vector<std::string>{"until1"}));
}

// With 0 frames the loop is skipped and the child ends without ever suspending.
Routine Child(int frames) {
  Mark("child-in");
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  Mark("child-out");
}

Routine Parent(int childFrames) {
  Mark("parent-in");
  // Awaiting a routine runs it as a child, and the parent goes on once the child has ended.
  co_await Child(childFrames);
  Mark("parent-after");
  co_await Child(0);  // finishes at once: no frame is lost
  Mark("parent-out");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  RoutineHandle h = host->StartRoutine(Parent(2));
  EXPECT_EQ(Trace(), (std::vector<std::string>{"parent-in1", "child-in1"}));
  Trace().clear();
  Frames(2);
  // The child waits through frames 2 and 3. In frame 3 it ends, the parent resumes, and the second
  // child starts and finishes, all before Late3.
  EXPECT_EQ(Trace(),
            (std::vector<std::string>{"Update2", "Late2", "Update3", "child-out3", "parent-after3",
                                      "child-in3", "child-out3", "parent-out3", "Late3"}));
  EXPECT_FALSE(h.IsRunning());
  // Neither the parent nor its finished children may stay registered with the scene.
  EXPECT_EQ(scene().routines().Count(), 0u);
}

Routine Forever() {
  for (;;) {
    Mark("tick");
    co_await NextFrame();
  }
}

Routine ParentOfForever() {
  co_await Forever();
  Mark("never");
}

TEST_F(RoutineTest, StoppingAParentStopsTheChildItWaitsOn) {
  RoutineHandle h = host->StartRoutine(ParentOfForever());
  Frame();
  // The handle names the parent, which is suspended inside Forever, so the child must be released
  // with it.
  host->StopRoutine(h);
  // Drops the ticks made before the stop; any tick after this comes from a child that survived.
  Trace().clear();
  Frames(2);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Update3", "Late3", "Update4", "Late4"}));
  EXPECT_EQ(scene().routines().Count(), 0u);
}

// One way of ending a host's routines, applied to a host whose routine is waiting on a nested one.
struct StopCase {
  const char* name;
  void (*stop)(Host*);
};

class RoutineStopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStopTest, RoutinesStopWithTheirHost) {
  RoutineHandle h = host->StartRoutine(ParentOfForever());
  GetParam().stop(host);
  // Destroy takes effect at the end of a frame, so one frame passes before the trace is cleared
  // and checked.
  Frame();
  Trace().clear();
  Frames(2);
  // Searches for the bare word, since each mark carries a frame number after it.
  for (const auto& t : Trace()) EXPECT_EQ(t.find("tick"), std::string::npos) << t;
  EXPECT_FALSE(h.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Engine, RoutineStopTest,
    ::testing::Values(StopCase{"DestroyHostObject", [](Host* h) { Destroy(h->gameObject()); }},
                      StopCase{"DestroyHostComponent", [](Host* h) { Destroy(h); }},
                      StopCase{"DeactivateHost",
                               [](Host* h) { h->gameObject()->SetActive(false); }},
                      StopCase{"StopAll", [](Host* h) { h->StopAllRoutines(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, ReactivatingTheHostDoesNotResumeStoppedRoutines) {
  host->StartRoutine(Forever());
  // Deactivation ends the routine for good, so activating the host again must not bring the ticks
  // back.
  host->gameObject()->SetActive(false);
  host->gameObject()->SetActive(true);
  Trace().clear();
  Frames(2);
  for (const auto& t : Trace()) EXPECT_EQ(t.find("tick"), std::string::npos) << t;
}

TEST_F(RoutineTest, StartingOnAnInactiveHostIsRefused) {
  host->gameObject()->SetActive(false);
  RoutineHandle h = host->StartRoutine(Forever());
  // A refused start still returns a usable handle, one that reports not running.
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(log().Contains(LogLevel::Error, "Cannot start a routine on inactive Host"));
}

Routine Throws() {
  // Waiting first makes the throw happen during a frame's resume and not inside StartRoutine.
  co_await NextFrame();
  throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnErrorEndsTheRoutineAndIsLogged) {
  RoutineHandle h = host->StartRoutine(Throws());
  // The exception must not escape from Frame; it ends this routine and its text goes to the error
  // log.
  Frame();
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(log().Contains(LogLevel::Error, "A routine stopped with an error: boom"));
}

}  // namespace
}  // namespace hs
