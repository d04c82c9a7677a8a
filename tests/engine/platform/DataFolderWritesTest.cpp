// The data folder's one door for writers: read-only refuses every write into
// it, whoever asks; leftovers of interrupted writes are the owner's to clear;
// logs rotate into a set the reader can walk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWrites.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

namespace fs = std::filesystem;

class DataFolderWritesTest : public test::HeadlessWorld {
 protected:
  // The read-only switch is static and would outlast the test, so it is cleared here, where even a
  // failed ASSERT that leaves the test early still passes. Left on, it would refuse the writes of
  // later tests in the same process.
  ~DataFolderWritesTest() override { DataFolder::ReadOnly(false); }
  std::string In(const std::string& name) { return dataDir() + "/" + name; }
};

TEST_F(DataFolderWritesTest, ReadOnlyRefusesEveryWriteIntoTheFolderAndNoneOutside) {
  test::TempDir elsewhere;
  // Both files are made while writing is still allowed, since the checks further down compare
  // against exactly this content.
  ASSERT_TRUE(AtomicFile::Write(In("kept.json"), std::string("old")));
  ASSERT_TRUE(AtomicFile::Write(In("log.jsonl"), std::string("a\n")));
  DataFolder::ReadOnly(true);
  struct Case {
    std::string path;
    bool mayWrite;
  } cases[] = {
      {In("kept.json"), false},
      {In("new.json"), false},
      {In("sub/deeper.json"), false},
      {dataDir() + "/./kept.json", false},
      {dataDir() + "/../" + fs::path(dataDir()).filename().string() + "/kept.json", false},
      {elsewhere.File("report.html"), true},
      {dataDir() + "/../outside-" + fs::path(dataDir()).filename().string() + ".txt", true},
  };
  // A path is judged by where it leads, not by its text. Going up and back down through the
  // folder's own name is inside and refused, while "/../outside-..." starts with the folder's path
  // yet lands beside it and is allowed.
  for (const Case& c : cases) EXPECT_EQ(DataFolder::MayWrite(c.path), c.mayWrite) << c.path;

  std::string error;
  EXPECT_FALSE(AtomicFile::Write(In("kept.json"), std::string("new"), &error));
  EXPECT_NE(error.find(DataFolder::kReadOnlyReason), std::string::npos) << error;
  EXPECT_FALSE(AtomicFile::Append(In("log.jsonl"), "b\n"));
  EXPECT_FALSE(AtomicFile::Rotate(In("log.jsonl"), 3));
  EXPECT_FALSE(AtomicFile::Remove(In("kept.json")));
  EXPECT_FALSE(AtomicFile::Copy(In("kept.json"), In("copy.json")));
  // The background writer goes through the same door.
  BackgroundWrites::Write(In("kept.json"), "queued", "test: ", LogLevel::Warning);
  // Waits for the queued write to be dealt with. Without it the reads below could find "old"
  // merely because the writer had not got there yet.
  BackgroundWrites::Flush();
  // The return values alone could hide a partial write, so the content is compared too.
  EXPECT_EQ(AtomicFile::ReadText(In("kept.json")), "old");
  EXPECT_EQ(AtomicFile::ReadText(In("log.jsonl")), "a\n");
  EXPECT_FALSE(AtomicFile::Exists(In("new.json")));
  EXPECT_FALSE(AtomicFile::Exists(In("log.jsonl.1")));
  // Outside the folder a read-only run still writes what it was asked to.
  EXPECT_TRUE(AtomicFile::Write(elsewhere.File("report.html"), std::string("<p>")));

  DataFolder::ReadOnly(false);
  EXPECT_TRUE(AtomicFile::Write(In("kept.json"), std::string("new")));
  EXPECT_TRUE(AtomicFile::Append(In("log.jsonl"), "b\n"));
  EXPECT_EQ(AtomicFile::ReadText(In("log.jsonl")), "a\nb\n");
}

TEST_F(DataFolderWritesTest, TheOwnerClearsEveryWritersLeftoversAndNothingElse) {
  // A leftover ends in ".tmp", digits, an underscore and digits, or in ".bak.new".
  const std::vector<std::string> leftovers = {"notifications.json.tmp4242_7", "prefs.json.tmp1_0",
                                              "remote_config.json.tmp99_12", "GameData.gd.tmp5_3",
                                              "GameData.gd.bak.new"};
  // Near misses: "x.tmp12" has no underscore part, "x.tmpa_1" has a letter where digits belong,
  // and "GameData.gd.bak" is a finished backup.
  const std::vector<std::string> kept = {"notifications.json", "prefs.json",       "GameData.gd",
                                         "GameData.gd.bak",    "notes.tmp",        "x.tmp12",
                                         "x.tmpa_1",           "analytics.jsonl.1"};
  for (const auto& n : leftovers) EXPECT_TRUE(AtomicFile::IsLeftover(n)) << n;
  for (const auto& n : kept) EXPECT_FALSE(AtomicFile::IsLeftover(n)) << n;
  for (const auto& n : leftovers) ASSERT_TRUE(AtomicFile::Write(In(n), std::string("x")));
  for (const auto& n : kept) ASSERT_TRUE(AtomicFile::Write(In(n), std::string("x")));
  fs::create_directory(In("folder.json.tmp1_1"));  // not a file: left alone

  DataFolder::ReadOnly(true);
  // Tried while the leftovers are still there, so 0 means refused and not that nothing was found.
  EXPECT_EQ(DataFolder::ClearLeftovers(), 0) << "a read-only copy clears nothing";
  DataFolder::ReadOnly(false);
  EXPECT_EQ(DataFolder::ClearLeftovers(), static_cast<int>(leftovers.size()));
  for (const auto& n : leftovers) EXPECT_FALSE(fs::exists(In(n))) << n;
  for (const auto& n : kept) EXPECT_TRUE(fs::exists(In(n))) << n;
  EXPECT_TRUE(fs::is_directory(In("folder.json.tmp1_1")));
}

TEST_F(DataFolderWritesTest, AppendEndsATornLineAndRotationKeepsTheLastFiles) {
  ASSERT_TRUE(AtomicFile::Write(In("a.jsonl"), std::string("{\"torn")));
  // The file does not end in a newline, so Append puts one in first. The torn record spoils its
  // own line and not the new one.
  ASSERT_TRUE(AtomicFile::Append(In("a.jsonl"), "one\n"));
  EXPECT_EQ(AtomicFile::ReadText(In("a.jsonl")), "{\"torn\none\n");
  // With two old files kept, the torn file and gen0 drop off the end: after the last pass gen3 is
  // live, and gen2 and gen1 are the old ones.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(AtomicFile::Rotate(In("a.jsonl"), 2));
    ASSERT_TRUE(AtomicFile::Append(In("a.jsonl"), "gen" + std::to_string(i) + "\n"));
  }
  // Two old files kept, oldest first, then the live one.
  std::vector<std::string> set = AtomicFile::RotatedSet(In("a.jsonl"), 2);
  ASSERT_EQ(set.size(), 3u);
  EXPECT_EQ(AtomicFile::ReadText(set[0]), "gen1\n");
  EXPECT_EQ(AtomicFile::ReadText(set[1]), "gen2\n");
  EXPECT_EQ(AtomicFile::ReadText(set[2]), "gen3\n");
  EXPECT_FALSE(fs::exists(In("a.jsonl.3")));
}

}  // namespace
}  // namespace hs
