// The game as a process that is killed, stopped or run beside its owner: what
// it leaves in the data folder each time.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "game/data/FileExtend.h"
#include "game/data/GameData.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {
namespace fs = std::filesystem;

// A running copy of the game, its standard output (or error) on a pipe.
class Child {
 public:
  Child(std::vector<std::string> args, bool readStderr = false,
        const std::vector<std::string>& env = {}) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    args.insert(args.begin(), {HS_BINARY_PATH, "--content", HS_SOURCE_DIR "/content"});
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(fds[1], readStderr ? 2 : 1);
      ::dup2(quiet, readStderr ? 1 : 2);
      for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(fds[1]);
    out_ = ::fdopen(fds[0], "r");
  }
  ~Child() {
    if (pid_ > 0 && !reaped_) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
    if (out_) std::fclose(out_);
  }
  // The next line it printed; false once it closed its output (it ended).
  bool ReadLine(std::string* line) {
    char buf[4096];
    if (!out_ || !std::fgets(buf, sizeof buf, out_)) return false;
    *line = buf;
    return true;
  }
  // Reads lines until one holds `text`; false if it ended first.
  bool ReadUntil(const std::string& text) {
    std::string line;
    while (ReadLine(&line))
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  void Signal(int sig) { ::kill(pid_, sig); }
  int Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    reaped_ = true;
    return status;
  }

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
  std::FILE* out_ = nullptr;
};

bool Solved(const std::string& line) {
  return line.rfind("autoplay ", 0) == 0 && line.find(" solved in ") != std::string::npos;
}

// Temporary files of interrupted writes in the folder.
std::vector<std::string> Leftovers(const std::string& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (AtomicFile::IsLeftover(e.path().filename().string()))
      out.push_back(e.path().filename().string());
  return out;
}

class KillAndStopTest : public test::HeadlessWorld {
 protected:
  std::vector<std::string> Autoplay() {
    return {"--headless", "--autoplay", "--data-dir", dataDir()};
  }
  // Level wins on disk (every win adds one to its stage's count), -1 when the
  // save does not decode.
  int SavedWins() {
    log().Clear();
    auto data = FileExtend::LoadData<GameData>("GameData");
    if (!data) return AtomicFile::Exists(dataDir() + "/GameData.gd") ? -1 : 0;
    if (log().Contains("Recovered")) return -1;  // the main file was damaged
    int wins = 0;
    for (const auto& s : data->stages)
      if (s) wins += s->winCount;
    return wins;
  }
};

// The shape of a kill harness: a bot's session killed at random points (a
// seeded number of levels in, then a spin inside the next), restarted each
// time. Every restart finds a save that decodes, that has lost at most the
// save in flight (and one waiting behind it), and the owner's next start
// leaves no temporary file of any writer.
TEST_F(KillAndStopTest, KillsAtRandomPointsLoseAtMostTheSaveInFlight) {
  std::mt19937 rng(20270103);
  const int kRounds = 12;
  int reported = 0;  // level wins the bots reported, over all rounds
  int worstLost = 0, mostLeftovers = 0;
  for (int round = 0; round < kRounds; ++round) {
    const int lostBefore = reported - std::max(SavedWins(), 0);
    Child game(Autoplay());
    int want = std::uniform_int_distribution<int>(1, 12)(rng);
    std::string line;
    int solved = 0;
    while (solved < want && game.ReadLine(&line)) solved += Solved(line) ? 1 : 0;
    ASSERT_EQ(solved, want) << "round " << round << ": the bot stopped early";
    volatile uint64_t spin = std::uniform_int_distribution<uint64_t>(0, 3000000)(rng);
    while (spin > 0) spin = spin - 1;
    game.Signal(SIGKILL);
    int status = game.Wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
    while (game.ReadLine(&line)) solved += Solved(line) ? 1 : 0;  // said before it died
    reported += solved;

    mostLeftovers = std::max(mostLeftovers, static_cast<int>(Leftovers(dataDir()).size()));
    int saved = SavedWins();
    ASSERT_GE(saved, 0) << "round " << round << ": the save does not decode";
    int lost = reported - saved - lostBefore;
    worstLost = std::max(worstLost, lost);
    // The bot reports a win after its save was handed over: a kill may catch
    // that save in flight and, on a busy machine, the next one waiting behind
    // it; a queue that falls behind loses more.
    EXPECT_LE(lost, 2) << "round " << round << ": " << solved << " wins reported, " << lost
                       << " of them not on disk";
  }
  // The owner's next start clears what the kills left, of every writer.
  Child last({"--headless", "--frames", "2", "--data-dir", dataDir()});
  ASSERT_TRUE(WIFEXITED(last.Wait()));
  EXPECT_EQ(Leftovers(dataDir()), std::vector<std::string>{});
  EXPECT_GE(SavedWins(), 0);
  RecordProperty("worst_saves_lost", worstLost);
  RecordProperty("most_leftovers_after_a_kill", mostLeftovers);
}

// SIGTERM and SIGINT end a headless run as closing the window does: the
// saves handed over are written, nothing temporary is left.
TEST_F(KillAndStopTest, SigtermAndSigintStopAHeadlessRunAfterItsSaves) {
  int reported = 0;
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig == SIGTERM ? "SIGTERM" : "SIGINT");
    Child game(Autoplay());
    std::string line;
    int solved = 0;
    while (solved < 8 && game.ReadLine(&line)) solved += Solved(line) ? 1 : 0;
    ASSERT_EQ(solved, 8);
    game.Signal(sig);
    int status = game.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal, not stopped: " << status;
    while (game.ReadLine(&line)) solved += Solved(line) ? 1 : 0;
    reported += solved;
    EXPECT_EQ(SavedWins(), reported) << "every win reported is on disk";
    EXPECT_EQ(Leftovers(dataDir()), std::vector<std::string>{});
  }
}

// A replay's temporary data folder goes with it, even when it is stopped.
TEST_F(KillAndStopTest, AReplayStoppedBySigtermRemovesItsTemporaryFolder) {
  test::TempDir tmp;
  std::string rec = tmp.File("long.hsr");
  std::ofstream(rec) << "headscratch-replay 2\nbegin\nend 3000000\n";
  std::string folders = tmp.File("tmp");
  fs::create_directories(folders);
  Child replay({"--headless", "--replay", rec}, /*readStderr=*/true, {"TMPDIR=" + folders});
  ASSERT_TRUE(replay.ReadUntil("[LoadData]")) << "the replay ended before it started playing";
  EXPECT_FALSE(fs::is_empty(folders)) << "the replay plays in a folder of its own";
  replay.Signal(SIGTERM);
  int status = replay.Wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_TRUE(fs::is_empty(folders));
}

struct FileState {
  std::string bytes;
  int64_t mtimeNs = 0;
  bool operator==(const FileState&) const = default;
};
std::map<std::string, FileState> Snapshot(const std::string& dir) {
  std::map<std::string, FileState> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    struct stat st {};
    ::stat(e.path().c_str(), &st);
    out[e.path().filename().string()] = {AtomicFile::ReadText(e.path().string()).value_or("?"),
                                         st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
  }
  return out;
}

// A read-only copy beside the owner plays, schedules reminders and fetches the
// remote config, and leaves every byte and time of the folder as it was
// (temporary files of the owner's included: they are not its to clear).
TEST_F(KillAndStopTest, AReadOnlyRunLeavesTheFolderAsItWas) {
  {
    Child owner({"--headless", "--autoplay", "--frames", "1500", "--data-dir", dataDir()});
    owner.Wait();
  }
  ASSERT_TRUE(AtomicFile::Exists(dataDir() + "/notifications.json"));
  ASSERT_TRUE(AtomicFile::Exists(dataDir() + "/analytics.jsonl"));
  ASSERT_TRUE(AtomicFile::Write(dataDir() + "/prefs.json.tmp99999_1", std::string("x")));
  auto before = Snapshot(dataDir());
  // Beside a running owner, as a second copy would be.
  auto lock = FolderLock::Acquire(dataDir(), nullptr);
  ASSERT_NE(lock, nullptr);
  Child reader(
      {"--headless", "--read-only", "--autoplay", "--frames", "1500", "--data-dir", dataDir()});
  std::string line;
  int solved = 0;
  while (reader.ReadLine(&line)) solved += Solved(line) ? 1 : 0;
  reader.Wait();
  EXPECT_GE(solved, 2) << "the read-only copy played";
  auto after = Snapshot(dataDir());
  for (const auto& [name, state] : before) {
    ASSERT_TRUE(after.count(name)) << name << " was removed";
    EXPECT_EQ(after[name].bytes, state.bytes) << name << " was rewritten";
    EXPECT_EQ(after[name].mtimeNs, state.mtimeNs) << name << " was touched";
  }
  for (const auto& [name, state] : after) EXPECT_TRUE(before.count(name)) << name << " was added";
}

}  // namespace
}  // namespace hs
