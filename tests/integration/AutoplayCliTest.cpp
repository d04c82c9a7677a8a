// `headscratch --headless --autoplay` as make test runs it, on content that
// works and on content with a broken level: the exit code and the report name
// what failed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Value.h"
#include "engine/platform/AtomicFile.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

namespace fs = std::filesystem;

class AutoplayCliTest : public ::testing::Test {
 protected:
  int Run(const std::string& content) {
    std::string logFile = dir_.File("run.log");
    std::string cmd = "'" HS_BINARY_PATH "' --headless --autoplay --content '" + content +
                      "' --data-dir '" + dir_.File("data") + "' > '" + logFile + "' 2>&1";
    int rc = std::system(cmd.c_str());
    out_ = AtomicFile::ReadText(logFile).value_or("");
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  // A copy of the shipped content whose catalog holds Level_1 and a copy of
  // it with its answers swapped: the wrong step is the right answer.
  std::string BrokenContent() {
    std::string root = dir_.File("content");
    fs::copy(HS_SOURCE_DIR "/content", root, fs::copy_options::recursive);
    std::string error;
    Value piece = Value::ParseJson(*AtomicFile::ReadText(root + "/Level/Level_1.json"), &error);
    Value solution = piece["solution"], wrong = piece["wrong"];
    piece.Set("name", "Level_Swapped");
    piece.Set("solution", wrong);
    piece.Set("wrong", solution);
    EXPECT_TRUE(AtomicFile::Write(root + "/Level/Level_Swapped.json", piece.ToJson(2), &error));
    Value catalog = Value::ParseJson(*AtomicFile::ReadText(root + "/stages.json"), &error);
    Value first = catalog["stages"][0];
    Value second = first;
    second.Set("name", "Level_Swapped");
    second.Set("id", "Level_Swapped");
    second.Set("index", 1);
    second.Set("level", 2);
    second.Set("isUnlocked", false);
    catalog.Set("stages", Value(Value::Array{first, second}));
    EXPECT_TRUE(AtomicFile::Write(root + "/stages.json", catalog.ToJson(2), &error));
    return root;
  }
  test::TempDir dir_;
  std::string out_;
};

TEST_F(AutoplayCliTest, ShippedContentPassesAndABrokenLevelIsNamed) {
  EXPECT_EQ(Run(HS_SOURCE_DIR "/content"), 0) << out_;
  EXPECT_NE(out_.find("levels solved"), std::string::npos) << out_;
  EXPECT_EQ(out_.find("FAILED"), std::string::npos) << out_;

  fs::remove_all(dir_.File("data"));
  EXPECT_EQ(Run(BrokenContent()), 1) << out_;
  EXPECT_NE(out_.find("Level_1    NORMAL     solved"), std::string::npos) << out_;
  EXPECT_NE(out_.find("Level_Swapped"), std::string::npos) << out_;
  EXPECT_NE(out_.find("was accepted as the answer"), std::string::npos) << out_;
  EXPECT_NE(out_.find("could not solve Level_Swapped"), std::string::npos) << out_;
}

}  // namespace
}  // namespace hs
