/*
 * Drives the event log from both ends: events go in through JsonlAnalytics, and the text of the
 * file on disk comes back through ReadAnalyticsLog, which also counts the lines it had to skip.
 * Events reach the file on Flush or when the service is destroyed, so a test reads the file only
 * after one of these. In between, the tests tear, block or fill up the file to see what survives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/platform/AtomicFile.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/JsonlAnalytics.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

class JsonlAnalyticsTest : public test::HeadlessWorld {
 protected:
  std::string File() { return dataDir() + "/" + JsonlAnalytics::kFileName; }
};

TEST_F(JsonlAnalyticsTest, ATornLastLineIsSkippedAndTheNextLaunchStartsAFreshLine) {
  {
    JsonlAnalytics a;
    a.LogEvent("Level_start", {});
    a.LogEvent("level_pass", {{"Level", "1"}, {"FailCount", "0"}});
    a.Flush();
  }
  // A crash in the middle of a write leaves half a line.
  std::string text = *AtomicFile::ReadText(File());
  // The half line has no newline at its end. If the next launch simply appended, session_start
  // would be glued to it and lost as well; the skipped count would still be 1, so it is the three
  // records below that prove the fresh line.
  ASSERT_TRUE(AtomicFile::Write(File(), text + R"({"time":"2026-01-01T00:00:00.000Z","na)"));
  size_t skipped = 0;
  EXPECT_EQ(ReadAnalyticsLog(*AtomicFile::ReadText(File()), &skipped).size(), 2u);
  EXPECT_EQ(skipped, 1u);

  {
    JsonlAnalytics next;
    next.LogEvent("session_start", {{"Level", "2"}});
  }  // written when the service goes
  auto records = ReadAnalyticsLog(*AtomicFile::ReadText(File()), &skipped);
  EXPECT_EQ(skipped, 1u) << "only the torn line is lost";
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2].name, "session_start");
  EXPECT_EQ(records[2].Param("Level"), "2");
  EXPECT_NE(records[0].session, records[2].session) << "a launch is a new session";
  EXPECT_EQ(records[0].player, records[2].player) << "the device stays one player";
}

TEST_F(JsonlAnalyticsTest, WritesInSeveralGoesLeaveNoBlankLines) {
  JsonlAnalytics a;
  for (int i = 0; i < 3; ++i) {
    a.LogEvent("Level_start", {});
    a.Flush();
  }
  std::string text = *AtomicFile::ReadText(File());
  EXPECT_EQ(text.find("\n\n"), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
}

TEST_F(JsonlAnalyticsTest, HostileTextStaysOneValidLine) {
  {
    JsonlAnalytics a;
    // A raw newline here would cut the record in two. The quote, the newline and the tag come back
    // unchanged, while the lone \xff, which is not valid UTF-8, is dropped.
    a.LogEvent("ads_inter", {{"AdsPosition", "a\"b\nc\xff</script>"}});
  }
  size_t skipped = 0;
  auto records = ReadAnalyticsLog(*AtomicFile::ReadText(File()), &skipped);
  EXPECT_EQ(skipped, 0u);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Param("AdsPosition"), "a\"b\nc</script>");
}

TEST_F(JsonlAnalyticsTest, AFolderInPlaceOfTheLogKeepsTheEventsUntilItCanWrite) {
  std::filesystem::create_directories(File());
  JsonlAnalytics a;
  a.LogEvent("Level_start", {});
  a.Flush();
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "cannot append"));
  // This remove deletes a folder only when it is empty, so the failed flush must have left nothing
  // inside it.
  std::filesystem::remove(File());
  a.LogEvent("level_pass", {});
  a.Flush();
  auto records = ReadAnalyticsLog(*AtomicFile::ReadText(File()));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, "Level_start");
}

TEST(AnalyticsLogTest, ReadsOnlyWholeEvents) {
  std::string text =
      "{\"name\":\"a\",\"params\":[[\"k\",\"v\"],[\"bad\"]],\"user\":{\"level\":\"3\"}}\n"
      "\n"
      "[1,2]\n"
      "{\"name\":\"\"}\n"
      "not json\n"
      "{\"name\":\"b\"}";
  size_t skipped = 0;
  auto r = ReadAnalyticsLog(text, &skipped);
  ASSERT_EQ(r.size(), 2u);
  // The three are the array, the empty name and the plain text. The blank line is not counted, the
  // malformed "bad" parameter is dropped without losing its event, and the last line is read
  // though no newline ends it.
  EXPECT_EQ(skipped, 3u);
  EXPECT_EQ(r[0].params, (AnalyticsRecord::Params{{"k", "v"}}));
  EXPECT_EQ(r[0].user.at("level"), "3");
  EXPECT_EQ(r[1].name, "b");
}

// The log does not grow without bound: past its size it moves to
// "analytics.jsonl.1" (older ones shift up) and only the last few are kept.
TEST_F(JsonlAnalyticsTest, TheLogRotatesAtItsSizeAndKeepsTheLastFiles) {
  // With "gen0" and the newline the file is 4 - 10 + 1, so 5 bytes short of kRotateBytes: it is
  // the added event that takes it past the limit.
  const std::string padding(JsonlAnalytics::kRotateBytes - 10, 'x');
  JsonlAnalytics a;
  for (int gen = 0; gen < JsonlAnalytics::kKeepRotated + 2; ++gen) {
    ASSERT_TRUE(AtomicFile::Write(File(), "gen" + std::to_string(gen) + padding + "\n"));
    a.LogEvent("level_pass", {{"Level", std::to_string(gen)}});
    a.Flush();
    auto live = ReadAnalyticsLog(*AtomicFile::ReadText(File()));
    ASSERT_EQ(live.size(), 1u) << "the event starts a fresh log";
    EXPECT_EQ(live[0].Param("Level"), std::to_string(gen));
    EXPECT_EQ(AtomicFile::ReadText(File() + ".1")->substr(0, 4), "gen" + std::to_string(gen));
  }
  // Asks for more files than may be kept, so that a surplus one would show up. The one on top of
  // kKeepRotated is the live log.
  auto set = AtomicFile::RotatedSet(File(), JsonlAnalytics::kKeepRotated + 4);
  EXPECT_EQ(set.size(), static_cast<size_t>(JsonlAnalytics::kKeepRotated) + 1);
  EXPECT_FALSE(AtomicFile::Exists(File() + "." + std::to_string(JsonlAnalytics::kKeepRotated + 1)));
}

}  // namespace
}  // namespace hs
