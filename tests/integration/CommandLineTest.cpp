// The command line as a player or a script types it: every bad value is a
// clear error with exit code 2, and a data folder has one running owner.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

// Each test has its own temporary folder, which holds both the log and the data folder. out_ keeps
// the output of the latest Run only, so it must be checked before the next one.
class CommandLineTest : public ::testing::Test {
 protected:
  // Runs the game (headless, on the shipped content) with `args` after the
  // defaults; `env` goes before the command (as "env -u HOME").
  int Run(const std::string& args, const std::string& env = "") {
    std::string logFile = dir_.File("run.log");
    // The log is opened anew by each run, and 2>&1 comes after the file redirection so that error
    // messages land in it too.
    std::string cmd = env +
                      " '" HS_BINARY_PATH "' --headless --content '" HS_SOURCE_DIR "/content' " +
                      args + " > '" + logFile + "' 2>&1";
    int rc = std::system(cmd.c_str());
    out_ = AtomicFile::ReadText(logFile).value_or("");
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  // Starts with a space so that it can be joined straight onto other arguments.
  std::string Data() const { return " --data-dir '" + dir_.File("data") + "'"; }
  test::TempDir dir_;
  std::string out_;
};

TEST_F(CommandLineTest, BadValuesAreErrorsWithExitCodeTwo) {
  ASSERT_TRUE(AtomicFile::Write(dir_.File("a-file"), std::string("x")));
  struct Case {
    std::string args;
    const char* message;
  };
  // Near misses as well as nonsense: trailing letters, a leading space, a third dimension, a
  // capital X, and numbers too large for an integer type.
  const std::vector<Case> cases = {
      {"--frames ''", "--frames needs a whole number"},
      {"--frames 12abc", "--frames needs a whole number"},
      {"--frames -1", "--frames needs a whole number"},
      {"--frames 999999999999999999999999", "--frames needs a whole number"},
      {"--frames ' 5'", "--frames needs a whole number"},
      {"--size 540x960x3", "--size needs WIDTHxHEIGHT"},
      {"--size 540x", "--size needs WIDTHxHEIGHT"},
      {"--size 0x960", "--size needs WIDTHxHEIGHT"},
      {"--size 540X960", "--size needs WIDTHxHEIGHT"},
      {"--size 99999999999x1", "--size needs WIDTHxHEIGHT"},
      {"--content /nonexistent", "--content /nonexistent is not a folder"},
      {"--data-dir '" + dir_.File("a-file") + "'", "is not a folder"},
      {"--frames", "--frames needs a value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // rfind with position 0 tests for a prefix. The row that brings its own --data-dir is run as
    // it is; the others get the test's folder, so that the value under test is the only thing
    // wrong.
    std::string args = c.args.rfind("--data-dir", 0) == 0 ? c.args : Data() + " " + c.args;
    EXPECT_EQ(Run(args), 2) << out_;
    EXPECT_NE(out_.find(c.message), std::string::npos) << out_;
  }
  // Good values with the same setup end with 0, which shows that the 2 above comes from the values
  // themselves.
  EXPECT_EQ(Run(Data() + " --frames 3 --size 300x400"), 0) << out_;
}

TEST_F(CommandLineTest, WithoutADataDirTheEnvironmentMustNameTheUsersOwnFolder) {
  struct Case {
    std::string env;
    const char* message;
  };
  // Each row settles both variables, so the environment of whoever runs the tests cannot change
  // the result. In the second row HOME is usable, yet a relative XDG_DATA_HOME is still refused.
  const std::vector<Case> cases = {
      {"env -u HOME -u XDG_DATA_HOME", "HOME is not set"},
      {"env HOME=" + dir_.path() + " XDG_DATA_HOME=relative/data", "XDG_DATA_HOME is a relative"},
      {"env -u XDG_DATA_HOME HOME=relative", "HOME is a relative path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.env);
    EXPECT_EQ(Run("--frames 2", c.env), 2) << out_;
    EXPECT_NE(out_.find(c.message), std::string::npos) << out_;
    EXPECT_NE(out_.find("pass --data-dir DIR"), std::string::npos) << out_;
  }
}

TEST_F(CommandLineTest, ASecondCopyOnTheSameDataFolderStopsOrRunsReadOnly) {
  std::string data = dir_.File("data");
  ASSERT_TRUE(DataFolder::Set(data));
  std::string why;
  // This process holds the lock while Run starts the game as another process, which is the
  // situation of two copies.
  auto owner = FolderLock::Acquire(data, &why);  // the first copy, running
  ASSERT_TRUE(owner) << why;
  EXPECT_EQ(Run(Data() + " --frames 30"), 1) << out_;
  EXPECT_NE(out_.find("another copy of the game is using the data folder"), std::string::npos)
      << out_;
  EXPECT_NE(out_.find("--read-only"), std::string::npos) << out_;

  // Read-only it plays, and writes nothing of the owner's.
  EXPECT_EQ(Run(Data() + " --read-only --frames 30"), 0) << out_;
  // The folder started without a save, so either file could only come from the refused run or the
  // read-only one.
  EXPECT_FALSE(AtomicFile::Exists(data + "/GameData.gd"));
  EXPECT_FALSE(AtomicFile::Exists(data + "/prefs.json"));

  // Dropping the lock is the only change: the arguments that gave 1 above now give 0, and the save
  // appears.
  owner.reset();
  EXPECT_EQ(Run(Data() + " --frames 30"), 0) << out_;
  EXPECT_TRUE(AtomicFile::Exists(data + "/GameData.gd"));
}

// The help is made from the table the game parses: it and the README's
// synopsis must name the same options, so that neither drifts from the other.
TEST_F(CommandLineTest, TheHelpAndTheReadmeNameTheSameOptions) {
  ASSERT_EQ(Run("--help"), 0) << out_;
  std::set<std::string> help, readme;
  std::istringstream lines(out_);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("  --", 0) == 0) help.insert(line.substr(2, line.find(' ', 2) - 2));
  }
  const std::string text = AtomicFile::ReadText(HS_SOURCE_DIR "/README.md").value_or("");
  const size_t from = text.find("headscratch [--scene");
  ASSERT_NE(from, std::string::npos);
  const std::string synopsis = text.substr(from, text.find("```", from) - from);
  const std::regex option("--[a-z][a-z-]*");
  for (std::sregex_iterator m(synopsis.begin(), synopsis.end(), option), end; m != end; ++m)
    readme.insert(m->str());
  EXPECT_EQ(help, readme);
  EXPECT_GT(help.size(), 30u);
}

}  // namespace
}  // namespace hs
