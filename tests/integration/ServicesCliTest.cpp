// What a whole headless play-through leaves in the data folder for the
// services, read back through the command line as a developer would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/Value.h"
#include "engine/platform/AtomicFile.h"
#include "engine/services/AnalyticsLog.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

// Drives the built program through the shell and judges it by exit code, printed text and the
// files it leaves. The first test chains its runs on one data folder: the autoplay run has to come
// first, because the reminder listing and the report read what it saved. The second test writes
// its own small logs, so its expected counts are known in advance.
class ServicesCliTest : public ::testing::Test {
 protected:
  // Output and errors share one log, overwritten by each run, so `out` holds the last run alone.
  // Returns -1 when the shell did not exit normally. `args` reaches the shell as it is, so callers
  // quote their own paths.
  int Run(const std::string& args, std::string* out) {
    std::string logFile = dir_.File("run.log");
    std::string cmd = "'" HS_BINARY_PATH "' --content '" HS_SOURCE_DIR "/content' --data-dir '" +
                      Data() + "' " + args + " > '" + logFile + "' 2>&1";
    int rc = std::system(cmd.c_str());
    *out = AtomicFile::ReadText(logFile).value_or("");
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  std::string Data() { return dir_.File("data"); }
  test::TempDir dir_;
};

TEST_F(ServicesCliTest, AnAutoplayRunReportsEveryLevelAndLeavesThreeReminders) {
  std::string out;
  ASSERT_EQ(Run("--headless --autoplay", &out), 0) << out;

  std::string error;
  Value catalog =
      Value::ParseJson(*AtomicFile::ReadText(HS_SOURCE_DIR "/content/stages.json"), &error);
  const size_t levels = catalog["stages"].size();
  // With an empty catalog the set sizes below would match as 0 == 0 and prove nothing.
  ASSERT_GT(levels, 0u);

  size_t skipped = 0;
  auto records =
      ReadAnalyticsLog(AtomicFile::ReadText(Data() + "/analytics.jsonl").value_or(""), &skipped);
  EXPECT_EQ(skipped, 0u);
  // Sets, so a level started or passed twice counts once.
  std::set<std::string> started, passed;
  for (const auto& r : records) {
    // A start without a level is kept as "?", which could make up the count for a missing level;
    // the last check on `started` rules that out.
    if (r.name == "Level_start") started.insert(r.user.count("level") ? r.user.at("level") : "?");
    if (r.name == "level_pass") passed.insert(r.Param("Level"));
  }
  EXPECT_EQ(started.size(), levels);
  EXPECT_EQ(passed.size(), levels);
  EXPECT_EQ(started.count("?"), 0u);

  auto attribution = AtomicFile::ReadText(Data() + "/attribution.jsonl").value_or("");
  if (levels >= 15) {
    EXPECT_NE(attribution.find(R"([["pass_level_15","1"]])"), std::string::npos) << attribution;
  }

  // On the calendar of the headless run that set them.
  ASSERT_EQ(Run("--headless --notifications", &out), 0) << out;
  for (const char* id : {"10001  ", "10002  ", "10003  "})
    EXPECT_NE(out.find(id), std::string::npos) << out;
  EXPECT_NE(out.find(" 08:00  "), std::string::npos) << out;

  std::string html = dir_.File("report.html");
  ASSERT_EQ(Run("--report '" + Data() + "/analytics.jsonl' '" + html + "'", &out), 0) << out;
  std::string page = AtomicFile::ReadText(html).value_or("");
  EXPECT_NE(page.find("<svg"), std::string::npos);
  // The closing tag keeps "Level 1" from matching "Level 12".
  EXPECT_NE(page.find("Level " + std::to_string(levels) + "</td>"), std::string::npos);
}

// The report reads the rotated files with the live log, oldest first; a log
// over the report's limit is refused with the limit said.
TEST_F(ServicesCliTest, TheReportReadsTheRotatedLogsAndSaysItsLimit) {
  auto line = [](const std::string& player, int level) {
    return R"({"time":"2026-03-10T08:00:00.000Z","session":"s","player":")" + player +
           R"(","name":"level_pass","params":[["Level",")" + std::to_string(level) +
           R"("],["FailCount","0"]]})"
           "\n";
  };
  std::string log = dir_.File("analytics.jsonl");
  // Each file has its own player and level, so skipping one would print 2 events, 2 players, 2
  // levels.
  ASSERT_TRUE(AtomicFile::Write(log + ".2", line("p1", 1)));
  ASSERT_TRUE(AtomicFile::Write(log + ".1", line("p2", 2)));
  ASSERT_TRUE(AtomicFile::Write(log, line("p3", 3)));
  std::string out, html = dir_.File("report.html");
  ASSERT_EQ(Run("--report '" + log + "' '" + html + "'", &out), 0) << out;
  EXPECT_NE(out.find("3 events, 3 players, 3 levels"), std::string::npos) << out;

  ASSERT_TRUE(AtomicFile::Write(log, std::string("{}\n")));
  // 64 << 20 is 67108864 bytes; one more is the smallest size over the limit.
  std::filesystem::resize_file(log, (std::uintmax_t{64} << 20) + 1);
  EXPECT_EQ(Run("--report '" + log + "' '" + html + "'", &out), 1);
  EXPECT_NE(out.find("up to 64 MiB"), std::string::npos) << out;
}

}  // namespace
}  // namespace hs
