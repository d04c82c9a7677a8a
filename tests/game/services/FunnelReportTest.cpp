/*
 * Feeds small analytics logs, written out as JSON lines, through ReadAnalyticsLog and
 * FunnelReport::Build, then checks the figures and the HTML page made from them. The first test
 * compares the totals with a count done by hand, the second looks at what the page does with text
 * taken from the log, and the third pushes the fail counts past 32 and then 64 bits. Each test
 * builds its own records and no report is shared, so the results depend on the log text alone.
 */
#include <gtest/gtest.h>

#include "engine/services/AnalyticsLog.h"
#include "game/services/FunnelReport.h"

namespace hs {
namespace {

// Three players on two days: everyone starts level 1; p1 and p2 clear it
// (p2 after 2 wrong answers and a hint); p3 leaves level 1 with 4 wrong
// answers; p1 starts level 2 twice and clears it after 2 wrong answers.
const char* kLog =
    R"({"time":"2026-03-10T08:00:00.000Z","session":"s1","player":"p1","name":"Level_start","params":[],"user":{"level":"1"}}
{"time":"2026-03-10T08:00:05.000Z","session":"s1","player":"p1","name":"level_pass","params":[["Level","1"],["FailCount","0"],["UseHint","_no"]]}
{"time":"2026-03-10T08:00:06.000Z","session":"s1","player":"p1","name":"ads_inter","params":[["AdsStatus","_success"],["AdsPosition","level_1"]]}
{"time":"2026-03-10T08:00:07.000Z","session":"s1","player":"p1","name":"Level_start","params":[],"user":{"level":"2"}}
{"time":"2026-03-10T09:00:00.000Z","session":"s2","player":"p2","name":"Level_start","params":[],"user":{"level":"1"}}
{"time":"2026-03-10T09:00:01.000Z","session":"s2","player":"p2","name":"level_hint","params":[["Level","1"]]}
{"time":"2026-03-10T09:00:02.000Z","session":"s2","player":"p2","name":"ads_reward","params":[["AdsStatus","_fail"],["AdsPosition","hint_1"]]}
{"time":"2026-03-10T09:00:09.000Z","session":"s2","player":"p2","name":"level_pass","params":[["Level","1"],["FailCount","2"],["UseHint","_yes"]]}
{"time":"2026-03-11T10:00:00.000Z","session":"s3","player":"p3","name":"Level_start","params":[],"user":{"level":"1"}}
{"time":"2026-03-11T10:00:30.000Z","session":"s3","player":"p3","name":"session_end","params":[["Level","1"],["FailCount","4"]]}
{"time":"2026-03-11T11:00:00.000Z","session":"s4","player":"p1","name":"Level_start","params":[],"user":{"level":"2"}}
{"time":"2026-03-11T11:00:01.000Z","session":"s4","player":"p1","name":"level_wrong","params":[],"user":{"level":"2"}}
{"time":"2026-03-11T11:00:02.000Z","session":"s4","player":"p1","name":"level_wrong","params":[],"user":{"level":"2"}}
{"time":"2026-03-11T11:00:03.000Z","session":"s4","player":"p1","name":"level_pass","params":[["Level","2"],["FailCount","0"],["UseHint","_no"]]}
{"time":"2026-03-11T11:00:04.000Z","session":"s4","player":"p1","name":"ads_inter","params":[["AdsStatus","_success"],["AdsPosition","level_2"]]}
{"time":"2026-03-11T11:00:05.000Z","session":"s4","player":"p1","name":"ads_inter","params":[["AdsStatus","_success"],["AdsPosition","level_2"]]}
{"time":"2026-03-11T11:00:06.000Z","session":"s4","player":"p1","name":"Level_start","params":[]}
{"time":"2026-03-11T11:00:07.000Z","session":"s4","player":"p1","name":"ads_inter","params":[["AdsStatus","_succ)";

TEST(FunnelReportTest, FiguresOfASmallLog) {
  size_t skipped = 0;
  auto records = ReadAnalyticsLog(kLog, &skipped);
  // The last line of kLog breaks off inside a string. The reader drops and counts it instead of
  // refusing the whole log, so its ads_inter adds nothing to the placements below.
  EXPECT_EQ(skipped, 1u);
  FunnelReport r = FunnelReport::Build(records);
  EXPECT_EQ(r.players, 3);
  EXPECT_EQ(r.sessions, 4);
  // The start at 11:00:06 has no parameters and no user level, so there is no level to give it to.
  // It is counted here and stays out of the starts of level 2.
  EXPECT_EQ(r.unattributedStarts, 1);
  ASSERT_EQ(r.levels.size(), 2u);
  const auto& one = r.levels[0];
  EXPECT_EQ(one.level, 1);
  EXPECT_EQ(one.playersStarted, 3);
  EXPECT_EQ(one.starts, 3);
  EXPECT_EQ(one.playersPassed, 2);
  EXPECT_EQ(one.playersFailed, 2);
  // p2 passed with a FailCount of 2 and p3 ended the session with 4, so 2 + 4 = 6. Because
  // session_end counts as well, a player who leaves without passing is still among the failed.
  EXPECT_EQ(one.fails, 6);
  EXPECT_EQ(one.playersHinted, 1);
  EXPECT_EQ(one.hints, 1);
  const auto& two = r.levels[1];
  EXPECT_EQ(two.playersStarted, 1);
  // p1 starts level 2 in s1 and again in s4 a day later: two starts, one player.
  EXPECT_EQ(two.starts, 2);
  EXPECT_EQ(two.playersPassed, 1);
  EXPECT_EQ(two.playersFailed, 1);
  EXPECT_EQ(two.fails, 2) << "counted from level_wrong when the fail count says 0";
  ASSERT_EQ(r.days.size(), 2u);
  EXPECT_EQ(r.days[0].date, "2026-03-10");
  EXPECT_EQ(r.days[0].sessions, 2);
  EXPECT_EQ(r.days[1].sessions, 2);
  // The indexes below rely on the order by times shown: level_2 twice, level_1 once, then hint_1,
  // whose only ad failed.
  ASSERT_EQ(r.placements.size(), 3u);
  EXPECT_EQ(r.placements[0].position, "level_2");
  EXPECT_EQ(r.placements[0].shown, 2);
  EXPECT_EQ(r.placements[2].kind, "rewarded");
  EXPECT_EQ(r.placements[2].failed, 1);
}

// The single record is an ad, so the report has no levels and the page must still come out whole.
// Markup sits in the ad position and an ampersand in the name given to Html, the two places where
// outside text enters the page.
TEST(FunnelReportTest, ThePageIsSelfContainedAndEscapesTheLog) {
  auto records = ReadAnalyticsLog(
      R"({"time":"2026-03-10T08:00:00.000Z","session":"s","player":"p","name":"ads_inter","params":[["AdsStatus","_success"],["AdsPosition","<script>alert(1)</script>"]]})");
  std::string html = FunnelReport::Build(records).Html("a&b.jsonl");
  // The search covers the whole page, so it also fails if the page ever gets a script element of
  // its own.
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_NE(html.find("&lt;script&gt;"), std::string::npos);
  EXPECT_NE(html.find("a&amp;b.jsonl"), std::string::npos);
  EXPECT_NE(html.find("<svg"), std::string::npos);
  // Styles, images and fonts have to stay inline: one reference to an outside resource in any of
  // these forms fails the test.
  for (const char* fetch : {" src=", " href=", "url(", "<link", "@import"})
    EXPECT_EQ(html.find(fetch), std::string::npos) << fetch << ": the page fetches nothing";
  EXPECT_NE(html.find("No level events"), std::string::npos);
}

}  // namespace
}  // namespace hs

namespace hs {
namespace {

// Counts from a hostile log reach any size: they add up in 64 bits, stop at
// the largest value instead of wrapping, and the charts' axes still draw.
TEST(FunnelReportTest, HugeCountsNeitherOverflowNorBreakThePage) {
  std::string log;
  // Adds one pass of level 7 by a player in a session of their own. The fail count is spliced in
  // as text, so the code under test has to parse the full number itself.
  auto pass = [&](const std::string& player, const std::string& fails) {
    log += R"({"time":"2026-03-10T08:00:00.000Z","session":"s-)" + player + R"(","player":")" +
           player + R"(","name":"level_pass","params":[["Level","7"],["FailCount",")" + fails +
           R"("],["UseHint","_no"]]})" + "\n";
  };
  for (const char* p : {"a", "b", "c"}) pass(p, "2147483647");
  FunnelReport r = FunnelReport::Build(ReadAnalyticsLog(log));
  ASSERT_EQ(r.levels.size(), 1u);
  // The total is 6442450941, more than 32 bits hold. The int64_t factor keeps the test's own
  // product from overflowing as well.
  EXPECT_EQ(r.levels[0].fails, 3 * int64_t{2147483647});
  EXPECT_NE(r.Html("x").find(std::to_string(3 * int64_t{2147483647})), std::string::npos);

  // The log still holds a, b and c, so this report adds up five players. A wrapping sum would turn
  // negative after d and return to 6442450939 after e, which looks plausible; hence the comparison
  // with INT64_MAX itself.
  for (const char* p : {"d", "e"}) pass(p, "9223372036854775807");
  r = FunnelReport::Build(ReadAnalyticsLog(log));
  EXPECT_EQ(r.levels[0].fails, INT64_MAX) << "the sum stops at the largest count";
  std::string page = r.Html("x");
  EXPECT_NE(page.find("</html>"), std::string::npos);
  // INT64_MIN and sums that have just wrapped past the top begin with these digits.
  EXPECT_EQ(page.find("-92233"), std::string::npos) << "no count wrapped to a negative";

  EXPECT_EQ(FunnelReport::AddCounts(INT64_MAX, 1), INT64_MAX);
  EXPECT_EQ(FunnelReport::AddCounts(INT64_MIN, -1), INT64_MIN);
  EXPECT_EQ(FunnelReport::AddCounts(2, 3), 5);
}

}  // namespace
}  // namespace hs
