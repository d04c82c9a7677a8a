/*
 * Runs the game's real start-up against a configuration served by a local HTTP server or read from
 * a file, and checks which values end up in the DataManager. An answer travels from the URL in
 * ServiceSettings through the remote config service, which stores the activated values in a file,
 * to the fields of GameConfig. The URL must therefore be set before the managers run their first
 * frame. Since the stored file outlives a restart, tests that launch more than once either build
 * on it or delete it. Waiting is done by running frames until a known log line appears.
 */
#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/Services.h"
#include "tests/game/services/ServicesTestKit.h"
#include "tests/support/LocalHttpServer.h"

namespace hs {
namespace {

// The server is a member so that it can go on answering through every launch of a test. It has to
// be given a body or a status before the managers start.
class RemoteConfigTest : public test::ServicesWorld {
 protected:
  void Serve(const std::string& body) {
    server.Serve("/config", body, "application/json");
    ServiceSettings::OverrideRemoteConfigUrl(server.Url("/config"));
  }
  test::LocalHttpServer server;
};

TEST_F(RemoteConfigTest, ARealFetchChangesTheTunablesAndIsActivated) {
  // time_show_ad comes as a string and type_map as a bare number; both forms are accepted.
  Serve(R"({"time_show_ad": "45", "type_map": 3, "rating_config": "1", "is_show_aoa": "0",
            "is_use_brain_point": "0"})");
  ASSERT_TRUE(StartAndSettle());
  const GameConfig& c = data->GameConfig();
  EXPECT_EQ(c.timePlayToShowAds, 45);
  EXPECT_EQ(data->TypeMap(), 3);
  EXPECT_TRUE(c.isShowRate);
  EXPECT_FALSE(c.isShowAOA);
  EXPECT_TRUE(c.isUseBrainPoint) << "is_use_brain_point is forced on whatever it says";
  EXPECT_TRUE(data->IsSetupRemoteConfig());
  EXPECT_TRUE(analytics->serviceIsReady);
  EXPECT_EQ(Services::RemoteConfig().lastFetchStatus(), LastFetchStatus::Success);
  // The answer says nothing about levelPlayToShowAds, so the 5 does not come from the server.
  // StartAndSettle waits for this same line: if its wording changes, the waits run to their time
  // limit.
  EXPECT_TRUE(log().Contains("timePlayToShowAds: 45, levelPlayToShowAds: 5"));
  EXPECT_TRUE(AtomicFile::Exists(dataDir() + "/" + LocalRemoteConfig::kFileName));
}

// Values as the server sends them, and what the game makes of them.
TEST_F(RemoteConfigTest, EachKeyFollowsItsRule) {
  // The field is set to 33 first; a key the server leaves out reads as its
  // registered default (time_show_ad 20, type_map 1).
  struct Case {
    const char* body;
    int timeShowAd;
    // A refused type_map leaves the field at -1 and does not fall back to the default 1, as with
    // 99999999999, which no int holds. The row that serves -1 ends at -1 too, so there the logged
    // error is what shows the refusal.
    int typeMap;
    bool showRate;
    const char* logged;  // an error naming the key, or ""
  } cases[] = {
      {R"({"time_show_ad": ""})", 33, 1, false, ""},     // empty: the field keeps its value
      {R"({"type_map": ""})", 20, 2, false, ""},         // empty map type: 2, not 1
      {R"({"rating_config": "2"})", 20, 1, false, ""},   // only 1 shows the rating
      {R"({"rating_config": " 1 "})", 20, 1, true, ""},  // spaces around a number
      {R"({"time_show_ad": "abc", "rating_config": "1"})", 33, 1, true, "time_show_ad"},
      {R"({"time_show_ad": "4.5"})", 33, 1, false, "time_show_ad"},
      {R"({"type_map": "99999999999"})", 20, -1, false, "type_map"},
      // Out of its range: refused with its key, the value it had kept.
      {R"({"time_show_ad": "-100"})", 33, 1, false, "time_show_ad is out of range"},
      {R"({"time_show_ad": "2147483647"})", 33, 1, false, "time_show_ad is out of range"},
      {R"({"time_show_ad": "3600", "type_map": "-1"})", 3600, -1, false, "type_map is out of"},
      {R"({"rating_config": "-1", "time_show_ad": "0"})", 0, 1, false, "rating_config is out"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.body);
    test::LocalHttpServer s;
    s.Serve("/c", k.body, "application/json");
    ServiceSettings::OverrideRemoteConfigUrl(s.Url("/c"));
    Restart();
    // No line from the previous row may end the wait below early or pass for this row's error.
    log().Clear();
    MakeManagers();
    // Set after the managers exist but before their first frame, which is why StartAndSettle can't
    // be used here. 33 differs from the default 20, so a kept field and a default can be told
    // apart.
    data->GameConfig().timePlayToShowAds = 33;
    ASSERT_TRUE(FramesUntil([&] { return log().Contains("levelPlayToShowAds"); }));
    EXPECT_EQ(data->GameConfig().timePlayToShowAds, k.timeShowAd);
    EXPECT_EQ(data->TypeMap(), k.typeMap);
    EXPECT_EQ(data->GameConfig().isShowRate, k.showRate);
    // An empty text means that no remote config error at all may be logged, not just none for this
    // key.
    if (*k.logged)
      EXPECT_TRUE(log().Contains(LogLevel::Error, std::string("Remote config ") + k.logged));
    else
      EXPECT_FALSE(log().Contains(LogLevel::Error, "Remote config"));
    // The next key after a broken one is still read.
    EXPECT_TRUE(data->GameConfig().isUseBrainPoint);
    // Values activated by this row would otherwise be the starting values of the next.
    std::remove((dataDir() + "/" + LocalRemoteConfig::kFileName).c_str());
  }
}

// With no stored file from an earlier launch, a failed fetch still applies the registered
// defaults: the map type becomes 1, not the -1 of an untouched field.
TEST_F(RemoteConfigTest, AServerErrorLeavesTheDefaults) {
  server.Status("/config", 500);
  ServiceSettings::OverrideRemoteConfigUrl(server.Url("/config"));
  ASSERT_TRUE(StartAndSettle());
  EXPECT_EQ(Services::RemoteConfig().lastFetchStatus(), LastFetchStatus::Failure);
  EXPECT_NE(Services::RemoteConfig().lastFailureReason().find("500"), std::string::npos);
  EXPECT_FALSE(data->IsSetupRemoteConfig());
  EXPECT_EQ(data->GameConfig().timePlayToShowAds, 20);
  EXPECT_EQ(data->TypeMap(), 1) << "the registered default";
  EXPECT_TRUE(log().Contains("fetch failed"));
}

TEST_F(RemoteConfigTest, AStalledServerIsCutOffByTheTimeout) {
  ServiceSettings s;
  // Far below the 10 seconds FramesUntil allows, so it is the service that gives up and not the
  // test.
  s.remoteConfigTimeoutSeconds = 0.3;
  ServiceSettings::Use(s);
  server.Trickle("/config", R"({"time_show_ad": "45"})", 4);
  server.Permit(1);  // the first bytes come, then nothing
  ServiceSettings::OverrideRemoteConfigUrl(server.Url("/config"));
  MakeManagers();
  int frames = 0;
  ASSERT_TRUE(FramesUntil([&] {
    ++frames;
    return log().Contains("levelPlayToShowAds");
  }));
  // The condition runs once after each frame. Had the first frame blocked until the timeout, the
  // line would already be there at a count of 1.
  EXPECT_GT(frames, 1) << "the frame never waited for the server";
  EXPECT_EQ(Services::RemoteConfig().lastFetchStatus(), LastFetchStatus::Failure);
  EXPECT_NE(Services::RemoteConfig().lastFailureReason().find("timed out"), std::string::npos)
      << Services::RemoteConfig().lastFailureReason();
  EXPECT_EQ(data->GameConfig().timePlayToShowAds, 20);
}

TEST_F(RemoteConfigTest, TheNextLaunchStartsFromTheActivatedValues) {
  Serve(R"({"time_show_ad": "45"})");
  ASSERT_TRUE(StartAndSettle());
  ASSERT_EQ(data->GameConfig().timePlayToShowAds, 45);

  // Next launch: the server is down, but the values activated last time stand,
  // and they are there before this launch's own fetch has answered.
  server.Status("/down", 500);
  ServiceSettings::OverrideRemoteConfigUrl(server.Url("/down"));
  Restart();
  // No manager exists yet in this launch, so nothing has started a fetch and the 45 can only be
  // the stored value.
  EXPECT_EQ(Services::RemoteConfig().GetValue("time_show_ad"), "45");
  // The line from the first launch would satisfy StartAndSettle before this fetch has failed.
  log().Clear();
  ASSERT_TRUE(StartAndSettle());
  EXPECT_EQ(Services::RemoteConfig().lastFetchStatus(), LastFetchStatus::Failure);
  EXPECT_EQ(data->GameConfig().timePlayToShowAds, 45);
  // The flag tells whether this launch's fetch succeeded, not whether remote values are in use:
  // the 45 is in place and it is still false.
  EXPECT_FALSE(data->IsSetupRemoteConfig());
}

TEST_F(RemoteConfigTest, AFileUrlAndNoUrlAtAll) {
  test::TempDir dir;
  ASSERT_TRUE(AtomicFile::Write(dir.File("rc.json"), std::string(R"({"time_show_ad": 30})")));
  ServiceSettings::OverrideRemoteConfigUrl("file://" + dir.File("rc.json"));
  ASSERT_TRUE(StartAndSettle());
  EXPECT_EQ(data->GameConfig().timePlayToShowAds, 30);

  ServiceSettings::OverrideRemoteConfigUrl(std::string());
  Restart();
  // The file is deleted between two restarts, so that the launch under test begins without the 30
  // activated above. With the file left in place, 30 would stand instead of the default 20.
  std::remove((dataDir() + "/" + LocalRemoteConfig::kFileName).c_str());
  Restart();
  log().Clear();
  ASSERT_TRUE(StartAndSettle());
  EXPECT_EQ(Services::RemoteConfig().lastFailureReason(), "no remoteConfigUrl is configured");
  EXPECT_EQ(data->GameConfig().timePlayToShowAds, 20);
}

TEST_F(RemoteConfigTest, AnEndlessAnswerOrAFolderIsNoConfig) {
  // About 3 MB of digits inside well-formed JSON, so the answer is refused for its size and not
  // for its syntax.
  std::string huge = "{\"time_show_ad\": \"" + std::string(3 << 20, '4') + "\"}";
  Serve(huge);
  ASSERT_TRUE(StartAndSettle());
  EXPECT_NE(Services::RemoteConfig().lastFailureReason().find("over the limit"), std::string::npos)
      << Services::RemoteConfig().lastFailureReason();
  EXPECT_EQ(data->GameConfig().timePlayToShowAds, 20);

  test::TempDir dir;
  // The oversized answer was never activated, so there is no stored file to delete before this
  // launch.
  ServiceSettings::OverrideRemoteConfigUrl("file://" + dir.path());
  Restart();
  log().Clear();
  ASSERT_TRUE(StartAndSettle());
  EXPECT_EQ(Services::RemoteConfig().lastFailureReason(), "cannot read file://" + dir.path());
}

TEST_F(RemoteConfigTest, MalformedAnswersFailTheFetch) {
  // These go straight to the parser, without a server or frames: a list at the top level, a list
  // as a value, a string that is cut off and a body with nothing in it. Each must also give a
  // reason.
  for (const char* body : {"[1, 2]", "{\"time_show_ad\": [45]}", "{\"time_show_ad\": \"4", ""}) {
    SCOPED_TRACE(body);
    std::map<std::string, std::string> out;
    std::string error;
    EXPECT_FALSE(LocalRemoteConfig::ParseValues(body, out, error));
    EXPECT_FALSE(error.empty());
  }
}

// The server has a good answer ready, but the start stops before the fetch. Not even the defaults
// are applied: the field keeps 33, where a failed fetch would have made it 20.
TEST_F(RemoteConfigTest, UnusableDependenciesKeepTheSceneValuesAndDropRecords) {
  Serve(R"({"time_show_ad": "45"})");
  ServiceSettings::OverrideDependencyStatus("unavailable_missing");
  int completions = 0;
  MakeManagers();
  data->GameConfig().timePlayToShowAds = 33;
  // The data manager's call has no completion; a second Init with one shows
  // it is called on failure.
  ASSERT_TRUE(FramesUntil([&] { return log().Contains("Could not resolve"); }));
  // Called only after the first attempt has logged its failure, so the completion counted here
  // belongs to this second call.
  analytics->Init([&] { ++completions; });
  ASSERT_TRUE(FramesUntil([&] { return completions == 1; }));
  EXPECT_TRUE(log().Contains(LogLevel::Error, "unavailable_missing"));
  EXPECT_FALSE(analytics->serviceIsReady);
  EXPECT_EQ(data->GameConfig().timePlayToShowAds, 33);
  EXPECT_EQ(Services::RemoteConfig().lastFetchStatus(), LastFetchStatus::Pending)
      << "nothing was fetched";
}

}  // namespace
}  // namespace hs
