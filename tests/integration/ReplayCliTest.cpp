// Whole sessions recorded with `--record` while the bot plays through input,
// then played back with `--replay`: each replay reaches the recorded state,
// leaves the same save behind and draws the same pixels every time.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/AtomicFile.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LocalHttpServer.h"

namespace hs {
namespace {

namespace fs = std::filesystem;

class ReplayCliTest : public ::testing::Test {
 protected:
  // Runs headscratch with `args` on the shipped content (`env`: variables
  // set before it); the exit code.
  int Run(const std::string& args, const std::string& env = "") {
    std::string logFile = dir_.File("run.log");
    std::string cmd = env + " '" HS_BINARY_PATH "' --content '" HS_SOURCE_DIR "/content' " + args +
                      " > '" + logFile + "' 2>&1";
    int rc = std::system(cmd.c_str());
    out_ = AtomicFile::ReadText(logFile).value_or("");
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  // The "record: ..." or "replay: ..." line of the last run.
  std::string StateLine(const std::string& what) {
    std::istringstream in(out_);
    for (std::string line; std::getline(in, line);)
      if (line.rfind(what + ": frame ", 0) == 0) return line.substr(what.size());
    return "(no " + what + " line)";
  }
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Every file of two data folders, byte for byte.
  static void ExpectSameFolder(const std::string& a, const std::string& b) {
    int files = 0;
    for (const auto& e : fs::directory_iterator(a)) {
      if (!e.is_regular_file()) continue;
      ++files;
      std::string name = e.path().filename().string();
      EXPECT_EQ(Bytes(e.path().string()), Bytes(b + "/" + name)) << name << " differs";
    }
    EXPECT_GT(files, 0) << "nothing saved in " << a;
  }
  // Replays `recording` twice to its end and checks both against `recorded`
  // and its save; then twice drawn up to `drawnFrames` (drawing every frame
  // of a whole session takes minutes): the same pixels both times.
  void ReplayTwice(const std::string& recording, const std::string& recorded,
                   const std::string& recordedData, int drawnFrames) {
    for (int i = 0; i < 2; ++i) {
      std::string data = dir_.File("replay" + std::to_string(i));
      ASSERT_EQ(Run("--headless --replay '" + recording + "' --data-dir '" + data + "'"), 0)
          << out_;
      EXPECT_EQ(StateLine("replay"), recorded) << out_;
      ExpectSameFolder(recordedData, data);
    }
    std::string states[2];
    for (int i = 0; i < 2; ++i) {
      ASSERT_EQ(Run("--headless --render --replay '" + recording + "' --frames " +
                    std::to_string(drawnFrames) + " --screenshot '" +
                    dir_.File("shot" + std::to_string(i) + ".png") + "'"),
                0)
          << out_;
      states[i] = StateLine("replay");
    }
    EXPECT_EQ(states[0], states[1]);
    std::string a = Bytes(dir_.File("shot0.png")), b = Bytes(dir_.File("shot1.png"));
    EXPECT_FALSE(a.empty());
    EXPECT_TRUE(a == b) << "two replays drew different pixels";
  }
  test::TempDir dir_;
  std::string out_;
};

TEST_F(ReplayCliTest, AWholeBotSessionReplaysToItsStateSaveAndPixels) {
  std::string rec = dir_.File("whole.hsr"), data = dir_.File("rec");
  ASSERT_EQ(Run("--headless --autoplay --record '" + rec + "' --data-dir '" + data + "'"), 0)
      << out_;
  std::string recorded = StateLine("record");
  ASSERT_EQ(recorded.rfind(": frame ", 0), 0u) << out_;
  ReplayTwice(rec, recorded, data, 1500);
}

TEST_F(ReplayCliTest, ASessionWithItsOwnSeedReplaysWithIt) {
  std::string rec = dir_.File("seeded.hsr"), data = dir_.File("rec");
  ASSERT_EQ(
      Run("--headless --autoplay --seed 4242 --record '" + rec + "' --data-dir '" + data + "'"), 0)
      << out_;
  EXPECT_NE(Bytes(rec).find("\nseed 4242\n"), std::string::npos);
  ReplayTwice(rec, StateLine("record"), data, 900);
}

// A saved game opens with an app-open ad: the bot closes it through input, so
// the replay (which has no bot) closes it in the same frame.
TEST_F(ReplayCliTest, ASessionFromASavedGameCarriesItsSaveAndSeed) {
  // First some progress (cut off mid-game), then a session recorded on top of
  // that save with another seed: the recording carries the save, so a replay
  // on an empty folder starts where the player was.
  std::string data = dir_.File("rec");
  ASSERT_EQ(Run("--headless --autoplay --frames 1500 --data-dir '" + data + "'"), 1) << out_;
  ASSERT_TRUE(fs::exists(data + "/GameData.gd")) << out_;
  std::string rec = dir_.File("continued.hsr");
  ASSERT_EQ(
      Run("--headless --autoplay --seed 4242 --record '" + rec + "' --data-dir '" + data + "'"), 0)
      << out_;
  std::string recorded = StateLine("record");
  std::string text = Bytes(rec);
  EXPECT_NE(text.find("\nseed 4242\n"), std::string::npos);
  EXPECT_NE(text.find("\nfile GameData.gd "), std::string::npos);
  ReplayTwice(rec, recorded, data, 900);
}

TEST_F(ReplayCliTest, AWindowSessionReplaysToItsSaveToTheMillisecond) {
  // A window runs on the real clock: its calendar follows the recorded frame
  // steps, so the time stamps of its save (analytics, the trusted clock) come
  // out the same in the replay.
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "xvfb-run is missing (Debian package xvfb, see scripts/setup.sh)";
  std::string rec = dir_.File("window.hsr"), data = dir_.File("rec");
  ASSERT_EQ(Run("--frames 300 --record '" + rec + "' --data-dir '" + data + "'",
                "env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 "
                "1024x1280x24'"),
            0)
      << out_;
  std::string recorded = StateLine("record");
  ASSERT_EQ(recorded.rfind(": frame 300,", 0), 0u) << out_;
  std::string replayed = dir_.File("replayed");
  ASSERT_EQ(Run("--headless --replay '" + rec + "' --data-dir '" + replayed + "'"), 0) << out_;
  EXPECT_EQ(StateLine("replay"), recorded) << out_;
  ExpectSameFolder(data, replayed);
}

TEST_F(ReplayCliTest, ASessionCarriesTheOptionsThatChangeTheGame) {
  // Ads that fail to load change the whole session: the replay fails them too.
  std::string rec = dir_.File("faulty.hsr"), data = dir_.File("rec");
  ASSERT_EQ(
      Run("--headless --autoplay --frames 1200 --ads-fault load --ads-load-ms 250 --record '" +
          rec + "' --data-dir '" + data + "'"),
      1)
      << out_;
  std::string recorded = StateLine("record");
  std::string text = Bytes(rec);
  EXPECT_EQ(text.rfind("headscratch-replay 3\n", 0), 0u);
  EXPECT_NE(text.find("\noption LS1hZHMtZmF1bHQ=\noption bG9hZA==\n"), std::string::npos)
      << "--ads-fault load";
  ReplayTwice(rec, recorded, data, 300);
  EXPECT_NE(out_.find("fault set in the ad settings"), std::string::npos) << out_;
  // The options are the recording's: a replay that is given others refuses.
  EXPECT_EQ(Run("--headless --replay '" + rec + "' --dev"), 2);
  EXPECT_NE(out_.find("options of its recording"), std::string::npos) << out_;
}

TEST_F(ReplayCliTest, TheCalendarDayIsTheRecordedTimeZones) {
  // Midnight UTC on the first of January: five hours west it is still the
  // last day of the year, and the save's day stamps say so.
  const struct {
    int offset;
    const char* day;
  } cases[] = {{-18000, "12/31/2025"}, {3600, "01/01/2026"}};
  for (const auto& c : cases) {
    std::string rec = dir_.File("tz.hsr"), data = dir_.File("tz" + std::to_string(c.offset));
    std::ofstream(rec, std::ios::binary) << "headscratch-replay 2\nwallclock 1767225600\nutcoffset "
                                         << c.offset << "\nreachability 2\nbegin\nend 900\n";
    ASSERT_EQ(Run("--headless --replay '" + rec + "' --data-dir '" + data + "'"), 0) << out_;
    EXPECT_NE(Bytes(data + "/GameData.gd").find(c.day), std::string::npos) << c.offset;
  }
}

TEST_F(ReplayCliTest, ARecordingCutShortByACrashReplaysUpToTheCut) {
  // Version 1 files (before options and time zones) still play; a crash can
  // leave the last line half written, and the replay ends before it.
  std::string rec = dir_.File("cut.hsr");
  std::ofstream(rec, std::ios::binary)
      << "headscratch-replay 1\nseed 7\nbegin\nm 40 100 200\nb 41 0 1 100 200\nb 41 0 0 1";
  // Without --data-dir it plays in a folder of its own, never the player's.
  std::string home = dir_.File("home");
  fs::create_directories(home);
  ASSERT_EQ(Run("--headless --replay '" + rec + "'",
                "HOME='" + home + "' XDG_DATA_HOME='" + home + "/.local/share'"),
            0)
      << out_;
  EXPECT_NE(StateLine("replay").find(": frame 41,"), std::string::npos) << out_;
  EXPECT_NE(out_.find("cut short"), std::string::npos) << out_;
  EXPECT_TRUE(fs::is_empty(home)) << "a replay wrote into the player's folder";
}

TEST_F(ReplayCliTest, NoRecordingStartsOverAFolderAnotherCopyOwns) {
  // Its files may be half written by the owner: the second copy stops before
  // it reads them, and leaves no recording behind.
  std::string data = dir_.File("busy"), rec = dir_.File("busy.hsr"), why;
  fs::create_directories(data);
  auto lock = FolderLock::Acquire(data, &why);
  ASSERT_TRUE(lock) << why;
  EXPECT_EQ(Run("--headless --frames 5 --record '" + rec + "' --data-dir '" + data + "'"), 1)
      << out_;
  EXPECT_FALSE(fs::exists(rec));
}

TEST_F(ReplayCliTest, ABadRecordingIsRefusedWithItsReason) {
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"empty", "", "not a recording"},
      {"other file", "{\"stages\": []}\n", "not a recording"},
      {"future version", "headscratch-replay 9\nbegin\n", "version 9"},
      {"no records", "headscratch-replay 1\nseed 1\n", "no begin"},
      {"path in a file name", "headscratch-replay 1\nfile ../GameData.gd QUJD\nbegin\n",
       "unknown header"},
      {"frames going back", "headscratch-replay 1\nbegin\nm 5 1 1\nm 4 1 1\n", "out of order"},
      {"a broken record", "headscratch-replay 1\nbegin\nb 5 0 1 nan 3\n", "cannot be read"},
      {"a huge clock step", "headscratch-replay 1\nbegin\nt 5 1e300\n", "cannot be read"},
      {"an option that is not one", "headscratch-replay 2\noption LS1kYXRhLWRpcg==\nbegin\n",
       "unknown option --data-dir"},
      {"a local file for the remote config",
       "headscratch-replay 2\noption LS1yZW1vdGUtY29uZmln\noption "
       "ZmlsZTovZXRjL3Bhc3N3ZA==\nbegin\n",
       "not a web address"},
      {"a time zone off the globe", "headscratch-replay 2\nutcoffset 999999\nbegin\n",
       "unknown header"},
  };
  for (const Case& c : cases) {
    std::string path = dir_.File("bad.hsr");
    std::ofstream(path, std::ios::binary) << c.text;
    EXPECT_EQ(Run("--headless --replay '" + path + "'"), 2) << c.name;
    EXPECT_NE(out_.find(c.reason), std::string::npos) << c.name << ": " << out_;
  }
  fs::create_directories(dir_.File("folder.hsr"));
  EXPECT_EQ(Run("--headless --replay '" + dir_.File("folder.hsr") + "'"), 2);
  EXPECT_EQ(Run("--headless --replay /dev/zero"), 2);
  {
    // A file far past any session (sparse: no disk used) is refused unread.
    std::ofstream(dir_.File("huge.hsr")) << "headscratch-replay 2\n";
    fs::resize_file(dir_.File("huge.hsr"), std::uintmax_t{1} << 36);
    EXPECT_EQ(Run("--headless --replay '" + dir_.File("huge.hsr") + "'"), 2);
    EXPECT_NE(out_.find("too large"), std::string::npos) << out_;
  }
  // A replay never writes over a folder that holds a game.
  std::string rec = dir_.File("ok.hsr");
  std::ofstream(rec) << "headscratch-replay 1\nbegin\nend 3\n";
  fs::create_directories(dir_.File("full"));
  std::ofstream(dir_.File("full/GameData.gd")) << "mine";
  EXPECT_EQ(Run("--headless --replay '" + rec + "' --data-dir '" + dir_.File("full") + "'"), 2);
  EXPECT_EQ(Bytes(dir_.File("full/GameData.gd")), "mine");
  EXPECT_EQ(Run("--replay '" + rec + "'"), 2) << "a replay runs headless";
}

// A recording travels as a bug report: the host its remote config names is
// never contacted by the replay (the recorded run's values are its files').
TEST_F(ReplayCliTest, AReplayNeverContactsTheHostItsRecordingNames) {
  test::LocalHttpServer server;
  std::atomic<int> hits{0};
  server.ServeCounted("/rc", R"({"time_show_ad": "45"})", &hits);
  std::string rec = dir_.File("net.hsr"), data = dir_.File("rec");
  ASSERT_EQ(Run("--headless --frames 300 --remote-config '" + server.Url("/rc") + "' --record '" +
                rec + "' --data-dir '" + data + "'"),
            0)
      << out_;
  ASSERT_TRUE(server.AwaitHits(hits, 1)) << "the recorded run fetched it";
  ASSERT_EQ(Run("--headless --replay '" + rec + "'"), 0) << out_;
  EXPECT_EQ(hits.load(), 1) << "the replay sent a request";
}

// A quiet stretch of a headless recording still gets a line every 3600
// frames, so its length is bounded by its lines, and it replays as before.
TEST_F(ReplayCliTest, AQuietRecordingKeepsALineEveryMinuteAndReplays) {
  std::string rec = dir_.File("quiet.hsr"), data = dir_.File("rec");
  ASSERT_EQ(Run("--headless --frames 4000 --record '" + rec + "' --data-dir '" + data + "'"), 0)
      << out_;
  std::string text = Bytes(rec);
  EXPECT_NE(text.find("\nt 3601 "), std::string::npos);
  std::string recorded = StateLine("record");
  ASSERT_EQ(Run("--headless --replay '" + rec + "'"), 0) << out_;
  EXPECT_EQ(StateLine("replay"), recorded);
}

}  // namespace
}  // namespace hs
