#include "engine/core/SerialWorker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace hs {
namespace {

// Holds a worker's thread until opened (or, so that a wrong wait cannot hang
// the run, until ten seconds have passed: `timedOut` then tells).
struct Gate {
  std::mutex m;
  std::condition_variable cv;
  bool holding = false, open = false, timedOut = false;

  std::function<void()> Job() {
    return [this] {
      std::unique_lock l(m);
      holding = true;
      cv.notify_all();
      if (!cv.wait_for(l, std::chrono::seconds(10), [&] { return open; })) timedOut = true;
    };
  }
  bool WaitHolding() {
    std::unique_lock l(m);
    return cv.wait_for(l, std::chrono::seconds(10), [&] { return holding; });
  }
  void Open() {
    std::lock_guard l(m);
    open = true;
    cv.notify_all();
  }
  bool IsOpen() {
    std::lock_guard l(m);
    return open || timedOut;
  }
};

// What the jobs did, in order (they run on the worker's thread).
struct Trace {
  std::mutex m;
  std::vector<std::string> done;
  std::function<void()> Add(std::string what) {
    return [this, what] {
      std::lock_guard l(m);
      done.push_back(what);
    };
  }
  std::vector<std::string> Items() {
    std::lock_guard l(m);
    return done;
  }
};

class SerialWorkerTest : public ::testing::Test {
 protected:
  void SetUp() override { SerialWorker::UseInline(false); }
  void TearDown() override { SerialWorker::UseInline(false); }
};

// Jobs run off the caller's thread, in order; a keyed job still waiting is
// replaced in its place by a newer one of its key, and a throwing job does
// not stop the ones after it.
TEST_F(SerialWorkerTest, JobsRunInOrderAndAKeyedJobWaitingIsReplacedInPlace) {
  SerialWorker worker("test");
  Trace trace;
  Gate gate;
  std::thread::id ranOn;
  worker.Post([&] { ranOn = std::this_thread::get_id(); });
  worker.Post(gate.Job());
  ASSERT_TRUE(gate.WaitHolding());
  worker.Post("a", trace.Add("a1"));
  worker.Post("b", trace.Add("b1"));
  worker.Post([] { throw std::runtime_error("on purpose"); });
  worker.Post("a", trace.Add("a2"));
  worker.Post(trace.Add("plain"));
  gate.Open();
  worker.WaitIdle();
  EXPECT_NE(ranOn, std::this_thread::get_id());
  EXPECT_EQ(trace.Items(), (std::vector<std::string>{"a2", "b1", "plain"}));
  // Once a keyed job has started, a newer one of its key is queued after it.
  Gate again;
  worker.Post("a", again.Job());
  ASSERT_TRUE(again.WaitHolding());
  worker.Post("a", trace.Add("a3"));
  again.Open();
  worker.WaitIdle();
  EXPECT_EQ(trace.Items().back(), "a3");
  EXPECT_FALSE(gate.timedOut || again.timedOut);
}

// A reader of one file waits for that file's write, not for everything the
// worker holds after it.
TEST_F(SerialWorkerTest, WaitForAKeyDoesNotWaitForTheJobsAfterIt) {
  SerialWorker worker("test");
  Trace trace;
  Gate gate;
  worker.Post("own", trace.Add("own"));
  worker.Post(gate.Job());
  worker.WaitFor("own");
  EXPECT_FALSE(gate.IsOpen()) << "it waited for the job after its own";
  EXPECT_EQ(trace.Items(), (std::vector<std::string>{"own"}));
  worker.WaitFor("nothing queued");
  gate.Open();
  worker.WaitIdle();
}

// An unawaited job is not waited for; dropping the leftovers at a stop leaves
// them unrun and tells a running job to give up.
TEST_F(SerialWorkerTest, UnawaitedJobsAndADroppingStop) {
  SerialWorker worker("test");
  Trace trace;
  Gate gate;
  bool sawStopping = false;
  worker.PostUnawaited(gate.Job());
  ASSERT_TRUE(gate.WaitHolding());
  worker.WaitIdle();  // returns with the gate still holding
  EXPECT_FALSE(gate.IsOpen());
  worker.Post(trace.Add("dropped"));
  worker.PostUnawaited([&] { sawStopping = worker.stopping(); });
  std::thread opener([&] {
    while (!worker.stopping()) std::this_thread::yield();
    gate.Open();
  });
  worker.Stop(SerialWorker::Leftovers::Drop);
  opener.join();
  EXPECT_TRUE(trace.Items().empty());
  EXPECT_FALSE(sawStopping) << "a dropped job ran";
  EXPECT_FALSE(gate.timedOut);
}

// Inline, nothing runs until the frame starts; then every worker's jobs run
// on the calling thread in the order they were posted, and what they post
// waits for the next frame. WaitIdle runs a worker's own jobs at once.
TEST_F(SerialWorkerTest, InlineJobsRunAtTheNextFrameInPostedOrder) {
  SerialWorker::UseInline(true);
  SerialWorker one("one"), two("two");
  std::vector<std::string> done;
  std::thread::id ranOn;
  one.Post([&] {
    done.push_back("one:1");
    ranOn = std::this_thread::get_id();
    two.Post([&] { done.push_back("two:posted by a job"); });
  });
  two.Post("k", [&] { done.push_back("two:k old"); });
  one.Post([&] { done.push_back("one:2"); });
  two.Post("k", [&] { done.push_back("two:k"); });
  EXPECT_TRUE(done.empty());
  EXPECT_TRUE(SerialWorker::RunInlineJobs());
  EXPECT_EQ(done, (std::vector<std::string>{"one:1", "two:k", "one:2"}));
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_TRUE(SerialWorker::RunInlineJobs());
  EXPECT_EQ(done.back(), "two:posted by a job");
  EXPECT_FALSE(SerialWorker::RunInlineJobs());

  done.clear();
  one.Post([&] { done.push_back("one"); });
  two.Post([&] {
    two.WaitIdle();  // from its own job: returns, it does not run itself again
    done.push_back("two");
  });
  two.WaitIdle();
  EXPECT_EQ(done, (std::vector<std::string>{"two"}));
  SerialWorker::WaitAllIdle();
  EXPECT_EQ(done, (std::vector<std::string>{"two", "one"}));
}

}  // namespace
}  // namespace hs
