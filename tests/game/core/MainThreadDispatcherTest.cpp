/*
 * Drives the dispatcher's process-wide queue inside a headless world: actions and coroutines are
 * enqueued from the main thread or from workers, and Frame() drains them in the dispatcher's
 * Update. The tests pin down which dispatcher counts as registered, which frame an entry lands in,
 * and the order in which entries run. Since queue, registration and sealing outlive a single
 * dispatcher object, each test has to start without leftovers from the one before it.
 */
#include "game/core/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

using test::HeadlessWorld;

class MainThreadDispatcherTest : public HeadlessWorld {
 protected:
  // Frames are stepped by the thread that runs the test, so its id is what queued actions are
  // compared with.
  void SetUp() override { mainThread = std::this_thread::get_id(); }
  void TearDown() override {
    // The queue is process-wide: leave nothing behind for the next test.
    if (MainThreadDispatcher::Exists()) Frames(2);
  }
  // Registration happens as soon as the component is added to an active object; callers use
  // Instance() right afterwards without running a frame.
  MainThreadDispatcher* Place(const std::string& name = "Dispatcher") {
    return Create(name)->AddComponent<MainThreadDispatcher>();
  }
  std::thread::id mainThread;
};

TEST_F(MainThreadDispatcherTest, WithoutOneInTheSceneInstanceThrowsAndSaysWhatToDo) {
  EXPECT_FALSE(MainThreadDispatcher::Exists());
  try {
    MainThreadDispatcher::Instance();
    // Reached only if Instance() returned normally; an exception of another type passes the catch
    // below and gtest reports it.
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("main-thread dispatcher object was not found"), std::string::npos);
    EXPECT_NE(what.find("add a MainThreadDispatcher to the scene"), std::string::npos);
  }
}

TEST_F(MainThreadDispatcherTest, ASealedFrameRunsOnlyWhatWasQueuedWhenItBegan) {
  // A recorded run seals each frame at its start: work another thread hands
  // over while the frame runs (here: before the dispatcher's Update, the race
  // a busy machine loses one way and an idle one the other) waits for the
  // next frame in every run.
  MainThreadDispatcher* d = Place();
  Frame();
  std::vector<std::string> ran;
  d->Enqueue([&] { ran.push_back("before"); });
  // The seal falls between the two enqueues, so "before" is inside the frame and "during" is
  // outside it.
  MainThreadDispatcher::SealFrame();
  // Joining at once makes the hand-over finish before the frame starts, so the outcome doesn't
  // depend on thread timing.
  std::thread([&] { d->Enqueue([&] { ran.push_back("during"); }); }).join();
  Frame();
  EXPECT_EQ(ran, std::vector<std::string>{"before"});
  MainThreadDispatcher::SealFrame();
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"before", "during"}));
  // Sealing is static state, and other tests enqueue and step frames without sealing. The checks
  // above are EXPECTs, so this line is reached even when one of them fails.
  MainThreadDispatcher::StopSealing();
}

TEST_F(MainThreadDispatcherTest, RegistersAndKeepsItsObjectAcrossSceneLoads) {
  MainThreadDispatcher* d = Place();
  EXPECT_TRUE(MainThreadDispatcher::Exists());
  EXPECT_EQ(&MainThreadDispatcher::Instance(), d);
  EXPECT_TRUE(d->gameObject()->dontDestroyOnLoad());
  // Destroy takes effect during the next frame, hence the Frame() before Exists() is asked again.
  Destroy(d->gameObject());
  Frame();
  EXPECT_FALSE(MainThreadDispatcher::Exists());
}

TEST_F(MainThreadDispatcherTest, AnObjectMarkedNotToStayIsNotKept) {
  GameObject* g = Create("Dispatcher");
  // An inactive object delays the component's start-up, so the flag can be changed before it is
  // read. On an active object the mark would already have been set inside AddComponent.
  g->SetActive(false);
  g->AddComponent<MainThreadDispatcher>()->dontDestroyOnLoad = false;
  g->SetActive(true);
  EXPECT_FALSE(g->dontDestroyOnLoad());
}

TEST_F(MainThreadDispatcherTest, ASecondDispatcherDoesNotRegisterAndLeavingDoesNotUnregister) {
  MainThreadDispatcher* first = Place("First");
  MainThreadDispatcher* second = Place("Second");
  EXPECT_EQ(&MainThreadDispatcher::Instance(), first);
  EXPECT_FALSE(second->IsDestroyed());
  // Removing the unregistered dispatcher must leave the registration of the first one alone.
  Destroy(second->gameObject());
  Frame();
  EXPECT_TRUE(MainThreadDispatcher::Exists());
  EXPECT_EQ(&MainThreadDispatcher::Instance(), first);
}

TEST_F(MainThreadDispatcherTest, QueuedActionsRunInOrderInTheNextUpdate) {
  MainThreadDispatcher* d = Place();
  std::vector<int> ran;
  d->Enqueue([&] { ran.push_back(1); });
  d->Enqueue([&] {
    ran.push_back(2);
    // Queued from inside the drain: runs in the next frame's drain.
    MainThreadDispatcher::Instance().Enqueue([&] { ran.push_back(4); });
  });
  d->Enqueue([&] { ran.push_back(3); });
  // Enqueue never runs an action on the spot, even when called on the main thread.
  EXPECT_TRUE(ran.empty());
  Frame();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(MainThreadDispatcher::PendingCount(), 1u);
  Frame();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
}

// The body doesn't begin until the dispatcher starts it: called after frame 1, it records 2 first,
// then 3 after the co_await. The vector must outlive the routine, which is why the test runs both
// frames before it ends.
Routine Steps(std::vector<int>* out) {
  out->push_back(Time::frameCount());
  co_await NextFrame();
  out->push_back(Time::frameCount());
}

TEST_F(MainThreadDispatcherTest, QueuedRoutinesStartInTheUpdateAndRunOnTheDispatcher) {
  MainThreadDispatcher* d = Place();
  Frame();
  std::vector<int> frames;
  d->Enqueue(Steps(&frames));
  Frames(2);
  EXPECT_EQ(frames, (std::vector<int>{2, 3}));
}

TEST_F(MainThreadDispatcherTest, ActionsFromTwoThreadsRunOnTheMainThreadInEnqueueOrder) {
  Place();
  Frame();
  constexpr int kPerThread = 500;
  // Each enqueue takes a ticket under this lock, so the ticket order is the
  // order in which Enqueue ran; the actions must run in that order.
  std::mutex ticketLock;
  int nextTicket = 0;
  // Needs no lock as long as actions run on the main thread, which is also the thread that reads
  // its size in the loop below.
  std::vector<int> ran;
  std::atomic<int> offMain{0};
  auto worker = [&] {
    for (int i = 0; i < kPerThread; ++i) {
      std::lock_guard l(ticketLock);
      int ticket = nextTicket++;
      // The ticket is copied because it dies at the end of the iteration, long before the action
      // may run.
      MainThreadDispatcher::Instance().Enqueue([&, ticket] {
        if (std::this_thread::get_id() != mainThread) ++offMain;
        ran.push_back(ticket);
      });
    }
  };
  std::thread t1(worker), t2(worker);
  // Frames run while the workers enqueue: drains interleave with enqueues.
  int frames = 0;
  // The frame limit turns a lost action into a failed size check instead of an endless loop.
  while (static_cast<int>(ran.size()) < 2 * kPerThread && frames < 1000000) {
    Frame();
    ++frames;
  }
  // Both joins come before the first ASSERT: an early return with a joinable thread would
  // terminate the process.
  t1.join();
  t2.join();
  Frame();
  ASSERT_EQ(ran.size(), static_cast<size_t>(2 * kPerThread));
  for (int i = 0; i < 2 * kPerThread; ++i) ASSERT_EQ(ran[static_cast<size_t>(i)], i);
  EXPECT_EQ(offMain.load(), 0);
}

TEST_F(MainThreadDispatcherTest, AnEntryThatQueuesItselfRunsOncePerFrame) {
  Place();
  Frame();
  int runs = 0;
  // The lambda refers to this variable by reference to enqueue it again, so the variable must live
  // until no entry is left in the queue.
  std::function<void()> again;
  again = [&] {
    if (++runs < 1000) MainThreadDispatcher::Instance().Enqueue(again);
  };
  MainThreadDispatcher::Instance().Enqueue(again);
  Frame();
  EXPECT_EQ(runs, 1);
  Frame();
  EXPECT_EQ(runs, 2) << "what an entry queues waits for the next frame";
  // The pending entry raises this to 1001, fails the < 1000 test and doesn't queue itself again,
  // leaving the queue empty before the locals go away.
  runs = 1000;  // let it end
  Frames(2);
}

TEST_F(MainThreadDispatcherTest, AFailingActionIsLoggedAndTheRestStillRun) {
  MainThreadDispatcher* d = Place();
  int after = 0;
  // The exception must be caught per entry, inside the drain; otherwise it would leave Frame() and
  // the second action would be skipped.
  d->Enqueue([] { throw std::runtime_error("reward failed"); });
  d->Enqueue([&] { ++after; });
  Frame();
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "reward failed"));
}

}  // namespace
}  // namespace hs
