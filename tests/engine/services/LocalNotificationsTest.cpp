/*
 * Checks the reminders in memory, through Status and Pending, against those stored on disk,
 * through ReadFile. Each change is written through a background writer as it happens, unless a
 * NotificationBatch holds the writing back until the outermost batch ends. The wall clock is fixed
 * for each test and moved by hand, so a reminder becomes Delivered only when a test advances the
 * time past it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/core/SerialWorker.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWrites.h"
#include "engine/platform/WallClock.h"
#include "engine/services/LocalNotifications.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

class LocalNotificationsTest : public test::HeadlessWorld {
 protected:
  void SetUp() override { WallClock::UseFixed(1'800'000'000, 0); }
  std::string File() { return dataDir() + "/" + LocalNotifications::kFileName; }
  LocalNotification At(int64_t t, const std::string& text) {
    LocalNotification n;
    n.text = text;
    n.fireTimeUnix = t;
    return n;
  }
};

TEST_F(LocalNotificationsTest, StatusFollowsTheClockAndTheFileKeepsThePending) {
  LocalNotifications s;
  EXPECT_EQ(s.Status(1), NotificationStatus::Unavailable) << "not initialised";
  ASSERT_TRUE(s.Initialize());
  int64_t now = WallClock::NowUnix();
  s.SendWithExplicitId(At(now + 100, "soon"), "LocalPush", 1);
  s.SendWithExplicitId(At(now + 50, "sooner 🥰"), "LocalPush", 2);
  EXPECT_EQ(s.Status(1), NotificationStatus::Scheduled);
  EXPECT_EQ(s.Status(3), NotificationStatus::Unknown);

  auto kept = LocalNotifications::ReadFile(File());
  ASSERT_EQ(kept.size(), 2u);
  LocalNotifications later;  // another process reading the same folder
  later.Initialize();
  auto p = later.Pending();
  ASSERT_EQ(p.size(), 2u);
  // Pending is ordered by fire time, not by the order of sending: id 2 at now + 50 comes before id
  // 1 at now + 100.
  EXPECT_EQ(p[0].notification.text, "sooner 🥰");

  // 60 seconds pass the reminder at 50 but not the one at 100, so id 2 is delivered and id 1 is
  // the only one still pending.
  WallClock::Advance(60);
  EXPECT_EQ(s.Status(2), NotificationStatus::Delivered);
  EXPECT_EQ(s.Pending().size(), 1u);
  s.UpdateScheduled(1, At(now + 500, "moved"), "LocalPush");
  EXPECT_EQ(LocalNotifications::ReadFile(File())[0].notification.text, "moved");
  s.CancelAll();
  // CancelAll also forgets reminders that were already delivered, not just the pending ones.
  EXPECT_EQ(s.Status(2), NotificationStatus::Unknown);
  EXPECT_TRUE(LocalNotifications::ReadFile(File()).empty());
}

TEST_F(LocalNotificationsTest, ABatchStoresItsChangesOnceWhenTheOutermostEnds) {
  LocalNotifications s;
  ASSERT_TRUE(s.Initialize());
  int64_t now = WallClock::NowUnix();
  s.SendWithExplicitId(At(now + 100, "before"), "LocalPush", 1);
  {
    NotificationBatch outer(s);
    s.CancelAll();
    s.SendWithExplicitId(At(now + 200, "first"), "LocalPush", 2);
    {
      // The end of this inner batch must not store anything, which the read of the file after it
      // confirms.
      NotificationBatch inner(s);
      s.SendWithExplicitId(At(now + 300, "second"), "LocalPush", 3);
    }
    // Read in memory at once, on disk not yet.
    EXPECT_EQ(s.Status(3), NotificationStatus::Scheduled);
    EXPECT_EQ(s.Status(1), NotificationStatus::Unknown);
    auto onDisk = LocalNotifications::ReadFile(File());
    // Even the CancelAll has not touched the file: the old reminder stays stored until the whole
    // new set replaces it in one go.
    ASSERT_EQ(onDisk.size(), 1u);
    EXPECT_EQ(onDisk[0].notification.text, "before");
  }
  auto kept = LocalNotifications::ReadFile(File());
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].notification.text, "first");
  EXPECT_EQ(kept[1].notification.text, "second");
  // After the batch, every change is stored as it happens again.
  s.CancelAll();
  EXPECT_TRUE(LocalNotifications::ReadFile(File()).empty());
}

TEST_F(LocalNotificationsTest, ABrokenOrMissingFileStartsEmpty) {
  // Valid JSON of the wrong shape, text that is no JSON, and an empty file: each loads as no
  // reminders, and the next send replaces the content with a readable file.
  for (const char* content : {"{\"notifications\": 5}", "garbage", ""}) {
    SCOPED_TRACE(content);
    ASSERT_TRUE(AtomicFile::Write(File(), std::string(content)));
    LocalNotifications s;
    s.Initialize();
    EXPECT_TRUE(s.Pending().empty());
    s.SendWithExplicitId(At(WallClock::NowUnix() + 10, "x"), "LocalPush", 7);
    EXPECT_EQ(LocalNotifications::ReadFile(File()).size(), 1u);
  }
  std::filesystem::remove(File());
  std::filesystem::create_directories(File());  // a folder where the file should be
  LocalNotifications s;
  s.Initialize();
  s.SendWithExplicitId(At(WallClock::NowUnix() + 10, "x"), "LocalPush", 7);
  EXPECT_EQ(s.Status(7), NotificationStatus::Scheduled) << "kept in memory for the launch";
  BackgroundWrites::Flush();  // the write failed off the main thread; said here
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "cannot keep the reminders"));
}

// Reading the reminders waits for their own write, not for every write queued
// after it (the preferences, say): the first frame is not held up by them.
TEST_F(LocalNotificationsTest, ReadingTheFileWaitsOnlyForItsOwnWrite) {
  // Inline, the gated job below would run on this thread and sit out its ten seconds, since the
  // code that opens the gate comes later.
  SerialWorker::UseInline(false);  // a real writer thread, held by a gate
  struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool open = false, timedOut = false;
  };
  // Shared with the job, so the gate outlives this function if an assertion returns early while
  // the job is still waiting.
  auto gate = std::make_shared<Gate>();
  LocalNotifications s;
  ASSERT_TRUE(s.Initialize());
  s.SendWithExplicitId(At(WallClock::NowUnix() + 10, "mine"), "LocalPush", 1);
  BackgroundWrites::Worker().Post([gate] {  // another file's write, slow to come
    std::unique_lock l(gate->m);
    // The limit turns a wrong wait into a failure instead of a hang: if ReadFile waited for the
    // whole queue, it would return only after this job gave up and set timedOut.
    if (!gate->cv.wait_for(l, std::chrono::seconds(10), [&] { return gate->open; }))
      gate->timedOut = true;
  });
  auto kept = LocalNotifications::ReadFile(File());
  {
    std::lock_guard l(gate->m);
    EXPECT_FALSE(gate->timedOut) << "it waited for the write queued after its own";
    gate->open = true;
    gate->cv.notify_all();
  }
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].notification.text, "mine");
  // Lets the gated job finish before the test ends.
  BackgroundWrites::Flush();
}

}  // namespace
}  // namespace hs
