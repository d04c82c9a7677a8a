/*
 * Sends analytics events through the static LogEvent and checks what comes out, either at a sink
 * that fills a vector or in the JSON lines log on disk. There are two kinds of event: records,
 * which are typed objects flattened into name and value pairs, and plain names. Records are
 * dropped until serviceIsReady is true, while plain names go out at once. Capture must run after
 * the managers have settled when start-up events should stay out of the comparison.
 */
#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/JsonlAnalytics.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/Services.h"
#include "game/core/EventDispatcher.h"
#include "game/services/Feature_ADS_INTER.h"
#include "game/services/Feature_ADS_REWARD.h"
#include "game/services/Feature_LEVEL_HINT.h"
#include "game/services/Feature_LEVEL_STATUS.h"
#include "game/services/Feature_SESSION_START.h"
#include "game/services/STATUS_ADS_INTER_LOAD.h"
#include "tests/game/services/ServicesTestKit.h"

namespace hs {
namespace {

// The defaulted comparison lets a test compare whole vectors, so a wrong name, a wrong value, an
// extra event or a changed order all fail the same check.
struct Sent {
  std::string name;
  AnalyticsManager::Params params;
  bool operator==(const Sent&) const = default;
};

class AnalyticsManagerTest : public test::ServicesWorld {
 protected:
  void Capture() {
    // The lambda holds a pointer to the fixture, so the sink must not outlive it.
    // ServicesWorld::TearDown replaces it with an empty one.
    AnalyticsManager::SetSink([this](const std::string& n, const AnalyticsManager::Params& p) {
      sent.push_back({n, p});
    });
  }
  std::vector<Sent> sent;
};

TEST_F(AnalyticsManagerTest, RecordsAreFlattenedInFieldOrder) {
  ServiceSettings::OverrideRemoteConfigUrl(std::string());
  ASSERT_TRUE(StartAndSettle());
  ASSERT_TRUE(analytics->serviceIsReady);
  // Installed after the start has settled, because the comparison below is exact and an event sent
  // during start-up would break it.
  Capture();

  Feature_LEVEL_STATUS pass;
  pass.Level = "12";
  pass.FailCount = "3";
  pass.UseHint = Feature_LEVEL_STATUS::USE_HINT::_yes;
  Feature_LEVEL_STATUS noHint;  // NONE and missing strings are left out
  noHint.Level = "4";
  Feature_ADS_INTER inter;
  inter.AdsStatus = Feature_ADS_INTER::STATUS_RESULT::_success;
  inter.AdsPosition = "";  // an empty placement is still sent
  Feature_ADS_REWARD reward;
  reward.AdsStatus = Feature_ADS_REWARD::STATUS_RESULT::_fail;
  reward.AdsPosition = "hint_7";
  // No field is set here. The record still goes out, as a bare name with an empty parameter list.
  STATUS_ADS_INTER_LOAD load;
  Feature_LEVEL_HINT hint;
  hint.Level = "NONE";  // a text equal to "NONE" is not sent

  AnalyticsManager::LogEvent(pass);
  AnalyticsManager::LogEvent(noHint);
  AnalyticsManager::LogEvent(inter);
  AnalyticsManager::LogEvent(reward);
  AnalyticsManager::LogEvent(load);
  AnalyticsManager::LogEvent(hint);
  // Both Feature_LEVEL_STATUS records go out as "level_pass": the event name is not derived from
  // the type's name.
  std::vector<Sent> expected = {
      {"level_pass", {{"Level", "12"}, {"FailCount", "3"}, {"UseHint", "_yes"}}},
      {"level_pass", {{"Level", "4"}}},
      {"ads_inter", {{"AdsStatus", "_success"}, {"AdsPosition", ""}}},
      {"ads_reward", {{"AdsStatus", "_fail"}, {"AdsPosition", "hint_7"}}},
      {"status_ads_inter_load", {}},
      {"level_hint", {}},
  };
  EXPECT_EQ(sent, expected);
}

TEST_F(AnalyticsManagerTest, RecordsWaitForTheServicesNamesDoNot) {
  ServiceSettings::OverrideRemoteConfigUrl(std::string());
  MakeManagers();
  Capture();
  Feature_SESSION_START early;
  early.Level = "1";
  early.FailCount = "0";
  // The first moments after launch: the dependency check has not answered.
  AnalyticsManager::LogEvent(early);
  // No frame has run yet, so this shows that a plain name needs neither the dependency check nor
  // serviceIsReady.
  AnalyticsManager::LogEvent("no_internet");
  EXPECT_EQ(sent, (std::vector<Sent>{{"no_internet", {}}}));
  ASSERT_TRUE(FramesUntil([&] { return analytics->serviceIsReady; }));
  AnalyticsManager::LogEvent(early);
  // Two events, not three: the record logged before the services were ready was dropped, not
  // queued and replayed once they were.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].name, "session_start");
}

TEST_F(AnalyticsManagerTest, EveryWrongAnswerIsAnEvent) {
  MakeManagers();
  Capture();
  // No frame runs between MakeManagers and these posts, so the manager must be listening as soon
  // as its component is added, and the dispatcher must deliver at once.
  EventDispatcher::Instance()->PostEvent(EventID::IngameWarning, true);
  EventDispatcher::Instance()->PostEvent(EventID::IngameWarning, false);  // the right answer
  EventDispatcher::Instance()->PostEvent(EventID::IngameWarning, true);
  EXPECT_EQ(sent, (std::vector<Sent>{{"level_wrong", {}}, {"level_wrong", {}}}));
}

TEST_F(AnalyticsManagerTest, RecordsNeverGoOutWhenTheServicesAreUnusable) {
  ServiceSettings::OverrideDependencyStatus("unavailable_updating");
  // StartAndSettle also ends on the "Could not resolve" line, so it returns true although the
  // services never become ready.
  ASSERT_TRUE(StartAndSettle());
  Capture();
  Feature_LEVEL_HINT hint;
  hint.Level = "2";
  AnalyticsManager::LogEvent(hint);
  AnalyticsManager::LogEvent("show_ads_banner");
  EXPECT_EQ(sent, (std::vector<Sent>{{"show_ads_banner", {}}}));
}

TEST_F(AnalyticsManagerTest, EventsReachAnalyticsJsonlOnFocusLoss) {
  ServiceSettings::OverrideRemoteConfigUrl(std::string());
  ASSERT_TRUE(StartAndSettle());
  // Set before both events, since a user property travels with later records in their "user" part,
  // apart from the event's own parameters.
  AnalyticsManager::SetUserProperty("level", "12");
  Feature_LEVEL_STATUS pass;
  pass.Level = "12";
  pass.FailCount = "3";
  pass.UseHint = Feature_LEVEL_STATUS::USE_HINT::_no;
  AnalyticsManager::LogEvent("Level_start");
  AnalyticsManager::LogEvent(pass);
  scene().SendApplicationFocus(false);  // flushes at once, before any timer

  auto text = AtomicFile::ReadText(dataDir() + "/" + JsonlAnalytics::kFileName);
  ASSERT_TRUE(text);
  // Starts at a value that cannot be right, so the check for 0 also proves that the reader wrote
  // the count.
  size_t skipped = 9;
  auto records = ReadAnalyticsLog(*text, &skipped);
  EXPECT_EQ(skipped, 0u);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, "Level_start");
  EXPECT_TRUE(records[0].params.empty());
  EXPECT_EQ(records[1].name, "level_pass");
  AnalyticsRecord::Params expected = {{"Level", "12"}, {"FailCount", "3"}, {"UseHint", "_no"}};
  EXPECT_EQ(records[1].params, expected);
  EXPECT_EQ(records[1].user.at("level"), "12");
  // Both events belong to one launch and so share a session id.
  EXPECT_EQ(records[0].session, records[1].session);
  // A UTC time with milliseconds, such as 2026-03-10T08:00:00.000Z, has 10 + 1 + 12 + 1 = 24
  // characters.
  EXPECT_EQ(records[1].time.size(), 24u) << records[1].time;
  EXPECT_EQ(records[1].time.back(), 'Z');
}

}  // namespace
}  // namespace hs
