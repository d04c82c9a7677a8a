/*
 * Runs the remote config against a small local HTTP server, whose address is set through
 * ServiceSettings. A value passes through three stages: the default, the fetched answer, and the
 * active value that GetValue returns once Activate has been called. Fetch answers through a
 * callback in a later frame, so the tests ask first and then run a frame.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "engine/platform/WallClock.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/ServiceSettings.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LocalHttpServer.h"

namespace hs {
namespace {

class LocalRemoteConfigTest : public test::HeadlessWorld {
 protected:
  // Fetches and takes the worker's answer in the next frame, as the game does
  // on the manual clock (the frame waits for the socket).
  bool FetchAndWait(LocalRemoteConfig& rc, double expiry) {
    bool done = false;
    rc.Fetch(expiry, [&] { done = true; });
    EXPECT_FALSE(done) << "answered in the call that asked";
    Frame();
    return done;
  }
  test::LocalHttpServer server;
};

TEST_F(LocalRemoteConfigTest, ACachedFetchDoesNotGoToTheServerUntilItExpires) {
  WallClock::UseFixed(1'800'000'000);
  server.Serve("/c", R"({"time_show_ad": 45, "flag": true, "ratio": 0.5, "gone": null})",
               "application/json");
  ServiceSettings::OverrideRemoteConfigUrl(server.Url("/c"));
  LocalRemoteConfig rc;
  rc.SetDefaults({{"time_show_ad", 20}, {"type_map", 1}});
  EXPECT_EQ(rc.GetValue("time_show_ad"), "20");
  EXPECT_EQ(rc.GetValue("unknown"), "");
  // An expiry of 0 accepts no cached answer, so this goes to the server.
  ASSERT_TRUE(FetchAndWait(rc, 0));
  ASSERT_EQ(rc.lastFetchStatus(), LastFetchStatus::Success);
  EXPECT_EQ(rc.GetValue("time_show_ad"), "20") << "fetched, not yet active";
  EXPECT_TRUE(rc.Activate());
  EXPECT_FALSE(rc.Activate()) << "nothing new";
  EXPECT_EQ(rc.GetValue("time_show_ad"), "45");
  EXPECT_EQ(rc.GetValue("flag"), "true");
  EXPECT_EQ(rc.GetValue("ratio"), "0.5");
  // A null from the server reads as an empty string, just like an unknown key, while type_map,
  // which the server does not send, keeps its default.
  EXPECT_EQ(rc.GetValue("gone"), "");
  EXPECT_EQ(rc.GetValue("type_map"), "1");

  // The server goes away: a fetch within the expiry is answered from the cache.
  ServiceSettings::OverrideRemoteConfigUrl("http://127.0.0.1:9/none");
  WallClock::Advance(30);
  // The cached answer is 30 seconds old, under the 60 allowed, so the dead address is not asked.
  // After another 60 it is 90 seconds old, and the fetch goes out and fails.
  ASSERT_TRUE(FetchAndWait(rc, 60));
  EXPECT_EQ(rc.lastFetchStatus(), LastFetchStatus::Success);
  WallClock::Advance(60);
  ASSERT_TRUE(FetchAndWait(rc, 60));
  EXPECT_EQ(rc.lastFetchStatus(), LastFetchStatus::Failure);
  EXPECT_EQ(rc.GetValue("time_show_ad"), "45") << "a failure keeps the active values";
}

TEST_F(LocalRemoteConfigTest, FetchesAskedWhileOneIsUnderWayShareItsAnswer) {
  server.Trickle("/slow", R"({"a": 1})", 2);
  ServiceSettings::OverrideRemoteConfigUrl(server.Url("/slow"));
  LocalRemoteConfig rc;
  std::mutex m;
  std::condition_variable cv;
  int answers = 0;
  auto done = [&] {
    std::lock_guard l(m);
    ++answers;
    cv.notify_all();
  };
  rc.Fetch(0, done);
  rc.Fetch(0, done);
  // The server holds its answer back until this call, so the second Fetch is sure to come while
  // the first is under way.
  server.Permit(2);
  Frame();
  std::unique_lock l(m);
  // Both callbacks have to run, not just the one of the first Fetch; if they already ran during
  // the frame, the wait returns at once.
  ASSERT_TRUE(cv.wait_for(l, std::chrono::seconds(10), [&] { return answers == 2; }));
  EXPECT_EQ(rc.lastFetchStatus(), LastFetchStatus::Success);
}

}  // namespace
}  // namespace hs
