// headscratch --check over a content folder, and --level: what a designer
// types. Every problem of a damaged copy is one line "file:pointer: problem"
// and the exit code is 1; the shipped folder is clean.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/AtomicFile.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

namespace fs = std::filesystem;

class ContentCheckCliTest : public ::testing::Test {
 protected:
  int Run(const std::string& args) {
    std::string out = dir_.File("out.log"), err = dir_.File("err.log");
    std::string cmd = "'" HS_BINARY_PATH "' " + args + " > '" + out + "' 2> '" + err + "'";
    int rc = std::system(cmd.c_str());
    out_ = AtomicFile::ReadText(out).value_or("");
    err_ = AtomicFile::ReadText(err).value_or("");
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  std::string Copy() {
    std::string c = dir_.File("content");
    fs::copy(HS_SOURCE_DIR "/content", c, fs::copy_options::recursive);
    return c;
  }
  static void Replace(const std::string& path, const std::string& from, const std::string& to) {
    std::string t = AtomicFile::ReadText(path).value_or("");
    size_t at = t.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << path;
    t.replace(at, from.size(), to);
    ASSERT_TRUE(AtomicFile::Write(path, t));
  }
  // A line of the output that starts with `start`.
  bool HasLine(const std::string& start) const {
    for (size_t at = 0; at < out_.size(); at = out_.find('\n', at) + 1) {
      if (out_.compare(at, start.size(), start) == 0) return true;
      if (out_.find('\n', at) == std::string::npos) break;
    }
    return false;
  }
  size_t LineCount() const { return std::count(out_.begin(), out_.end(), '\n'); }
  test::TempDir dir_;
  std::string out_, err_;
};

TEST_F(ContentCheckCliTest, TheShippedContentIsClean) {
  EXPECT_EQ(Run("--check --content '" HS_SOURCE_DIR "/content'"), 0) << out_ << err_;
  EXPECT_EQ(out_, "");
}

TEST_F(ContentCheckCliTest, EveryProblemIsOneLineWithItsFileAndPointer) {
  const std::string c = Copy();
  // A value of the wrong type, a picture that is not there, a piece cut
  // short, a missing text, a stage without its piece, a broken settings file.
  Replace(c + "/Level/Level_1.json", "\"name\": \"Mouse\",\n   \"position\": [",
          "\"name\": \"Mouse\",\n   \"position\": \"left\", \"p\": [");
  {
    std::string t = AtomicFile::ReadText(c + "/Level/Level_2.json").value();
    size_t at = t.find("\"sprite\": \"emoji:");
    ASSERT_NE(at, std::string::npos);
    size_t end = t.find('"', at + 11);
    t.replace(at, end + 1 - at, "\"sprite\": \"image:art/none.png\"");
    ASSERT_TRUE(AtomicFile::Write(c + "/Level/Level_2.json", t));
  }
  {
    std::string t = AtomicFile::ReadText(c + "/Level/Level_3.json").value();
    ASSERT_TRUE(AtomicFile::Write(c + "/Level/Level_3.json", t.substr(0, t.size() / 2)));
  }
  Replace(c + "/Localization.csv", "\nWin_Level_4,", "\nWin_Level_4_gone,");
  fs::remove(c + "/Level/Level_5.json");
  Replace(c + "/settings.json", "{", "{{");
  EXPECT_EQ(Run("--check --content '" + c + "'"), 1) << out_ << err_;
  auto has = [&](const std::string& start, const std::string& part = "") {
    size_t at = 0;
    while ((at = out_.find(start, at)) != std::string::npos) {
      size_t end = out_.find('\n', at);
      if ((at == 0 || out_[at - 1] == '\n') &&
          out_.substr(at, end - at).find(part) != std::string::npos)
        return true;
      at = end;
    }
    return false;
  };
  EXPECT_TRUE(has("Level/Level_1.json:/children/", "/position: expected")) << out_;
  EXPECT_TRUE(has("Level/Level_1.json:/children/", "unknown key \"p\"")) << out_;
  EXPECT_TRUE(has("Level/Level_2.json:/children/", "no picture art/none.png")) << out_;
  EXPECT_TRUE(has("Level/Level_3.json: malformed JSON")) << out_;
  EXPECT_TRUE(has("Localization.csv:/Win_Level_4/English: Win_Level_4 has no English text"))
      << out_;
  EXPECT_TRUE(has("stages.json:/list/4/name: no piece Level/Level_5.json")) << out_;
  EXPECT_TRUE(has("settings.json: malformed JSON")) << out_;
  // One line each: every line is a problem with its file first.
  size_t lines = 0;
  for (char ch : out_) lines += ch == '\n';
  EXPECT_GE(lines, 7u);
  EXPECT_NE(err_.find("content problems"), std::string::npos) << err_;
}

// The layout rules run with the validator: an object the answer needs moved
// under the question box is named, at its pointer, with both rectangles, on
// each phone screen.
TEST_F(ContentCheckCliTest, AnAnswerUnderTheHudIsALayoutProblem) {
  const std::string c = Copy();
  // Level_1's answer, the elephant (its sixth child), up under the question.
  Replace(c + "/Level/Level_1.json",
          "\"name\": \"Elephant\",\n   \"position\": [\n    -1.5,\n    -2.3",
          "\"name\": \"Elephant\",\n   \"position\": [\n    -1.5,\n    4.6");
  EXPECT_EQ(Run("--check --content '" + c + "'"), 1) << out_ << err_;
  for (const char* screen : {"540x960", "540x1170"}) {
    const std::string line = std::string("Level/Level_1.json:/children/5: at ") + screen +
                             ": \"Elephant\" [-2.10, -0.90] x [4.00, 5.20] lies under " +
                             "UI/HUD/QuestionBox [";
    EXPECT_TRUE(HasLine(line)) << line << "\n" << out_;
  }
  // Nothing else of the folder is at fault, and nothing is said twice.
  EXPECT_EQ(LineCount(), 4u) << out_;
  EXPECT_EQ(err_, "headscratch: 4 content problems\n");
}

// The victory card against the solved answer: --check plays every level to
// its win. A sparkle of the answer stretched over both places the card can
// take is covered whichever it takes.
TEST_F(ContentCheckCliTest, AnAnswerUnderTheVictoryCardIsALayoutProblem) {
  const std::string c = Copy();
  Replace(c + "/Level/Level_1.json",
          "\"name\": \"Sparkles\",\n   \"active\": false,\n   \"position\": [\n    1.4,\n    "
          "2.0\n   ],",
          "\"name\": \"Sparkles\",\n   \"active\": false,\n   \"position\": [1.4, 0],\n   "
          "\"scale\": [1, 8, 1],");
  EXPECT_EQ(Run("--check --content '" + c + "'"), 1) << out_ << err_;
  for (const char* screen : {"540x960", "540x1170"}) {
    const std::string line = std::string("Level/Level_1.json: at ") + screen +
                             ": the answer art \"Sparkles\" [0.85, 1.95] x [-4.40, 4.40] is " +
                             "covered by the victory card [";
    EXPECT_TRUE(HasLine(line)) << line << "\n" << out_;
  }
  EXPECT_EQ(LineCount(), 2u) << out_;
}

TEST_F(ContentCheckCliTest, LevelOpensThatLevelAtOnce) {
  const std::string data = " --headless --content '" HS_SOURCE_DIR "/content' --data-dir '" +
                           dir_.File("data") + "' --frames 3";
  ASSERT_EQ(Run("--level 7" + data), 0) << err_;
  // The first level started is the one asked for, without the splash.
  size_t init = err_.find("INIT ");
  ASSERT_NE(init, std::string::npos) << err_;
  EXPECT_EQ(err_.substr(init, 13), "INIT Level_7\n") << err_;
  ASSERT_EQ(Run("--level Level_12" + data), 0) << err_;
  EXPECT_NE(err_.find("INIT Level_12\n"), std::string::npos) << err_;
  for (const char* bad : {"0", "900", "Level_999", "7x", "-1"}) {
    EXPECT_EQ(Run(std::string("--level ") + bad + data), 2) << bad;
    EXPECT_NE(err_.find("no such level"), std::string::npos) << bad << ": " << err_;
  }
  EXPECT_EQ(Run("--level 3 --autoplay" + data), 2);
  EXPECT_EQ(Run("--watch --replay x" + data), 2);
}

// A level the bot cannot get past stops both runs there, and the second
// screen size is still measured as that screen: only the broken level and
// the unfinished runs are named, never the levels after it.
TEST_F(ContentCheckCliTest, ABrokenLevelIsTheOnlyOneNamed) {
  const std::string c = Copy();
  {
    std::string t = AtomicFile::ReadText(c + "/Level/Level_3.json").value();
    ASSERT_TRUE(AtomicFile::Write(c + "/Level/Level_3.json", t.substr(0, t.size() / 2)));
  }
  EXPECT_EQ(Run("--check --content '" + c + "'"), 1) << out_ << err_;
  EXPECT_TRUE(HasLine("Level/Level_3.json: malformed JSON")) << out_;
  EXPECT_TRUE(HasLine("stages.json: at 540x1170: the bot never got to the end")) << out_;
  for (size_t at = 0; at < out_.size(); at = out_.find('\n', at) + 1) {
    const std::string line = out_.substr(at, out_.find('\n', at) - at);
    EXPECT_TRUE(line.rfind("Level/Level_3.json", 0) == 0 || line.rfind("stages.json", 0) == 0)
        << line;
    if (out_.find('\n', at) == std::string::npos) break;
  }
}

}  // namespace
}  // namespace hs
