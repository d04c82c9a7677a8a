#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "game/data/FileExtend.h"
#include "game/data/GameData.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

using test::HeadlessWorld;

// Record number `seq`: every field that varies carries seq, and the number of
// stages varies too, so a file mixing two saves (or a longer old one showing
// through a shorter new one) cannot pass the check below.
GameData Numbered(int seq) {
  GameData g;
  g.user->brainPoint(seq);
  g.user->dayOpenApp(std::to_string(seq));
  int n = 120 + seq % 13;
  for (int i = 0; i < n; ++i) {
    auto s = std::make_shared<StageData>();
    s->name = s->id = "Level_" + std::to_string(i + 1);
    s->index = i;
    s->level = i + 1;
    s->winCount = seq;
    s->description = std::string(static_cast<size_t>(seq % 50), 'x');
    g.stages.push_back(std::move(s));
  }
  return g;
}

// The seq of a loaded record, or -1 when the record is not exactly Numbered(seq).
int CheckNumbered(const GameData& g) {
  int seq = g.user->brainPoint();
  if (g.user->dayOpenApp() != std::to_string(seq)) return -1;
  if (g.stages.size() != static_cast<size_t>(120 + seq % 13)) return -1;
  for (const auto& s : g.stages)
    if (!s || s->winCount != seq || s->description.size() != static_cast<size_t>(seq % 50))
      return -1;
  return seq;
}

// The child: saves records first, first + 1, ... and reports each finished save
// on the pipe, until it is killed.
[[noreturn]] void SaveForever(int first, int reportFd) {
  Log::SetSink([](const LogEntry&) {});
  for (int seq = first;; ++seq) {
    FileExtend::SaveData("GameData", Numbered(seq));
    if (::write(reportFd, &seq, sizeof seq) != static_cast<ssize_t>(sizeof seq)) ::_exit(3);
  }
}

class CrashSafetyTest : public HeadlessWorld {};

TEST_F(CrashSafetyTest, KillingASaveAtAnyMomentKeepsTheLastSavedRecord) {
  std::mt19937 rng(20240314);
  int next = 1;        // first seq of the next child
  int lastSaved = -1;  // last save reported finished, over all children
  int fromBackup = 0, interrupted = 0;
  const int kRounds = 300;
  for (int round = 0; round < kRounds; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    FileExtend::FlushSaves();  // no save writer mid-write when the child is copied
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      SaveForever(next, fds[1]);
    }
    ::close(fds[1]);
    // Let it finish a few saves, then kill it somewhere inside a later one:
    // the spin moves the moment around within a save's duration.
    int want = std::uniform_int_distribution<int>(1, 3)(rng);
    int seq = 0;
    for (int got = 0; got < want; ++got) {
      ASSERT_EQ(::read(fds[0], &seq, sizeof seq), static_cast<ssize_t>(sizeof seq));
      lastSaved = seq;
    }
    volatile uint64_t spin = std::uniform_int_distribution<uint64_t>(0, 1000000)(rng);
    while (spin > 0) spin = spin - 1;
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
    // Saves it finished before it died.
    while (::read(fds[0], &seq, sizeof seq) == static_cast<ssize_t>(sizeof seq)) lastSaved = seq;
    ::close(fds[0]);

    log().Clear();
    auto loaded = FileExtend::LoadData<GameData>("GameData");
    ASSERT_NE(loaded, nullptr) << "round " << round << ": a fresh player after saves";
    int got = CheckNumbered(*loaded);
    ASSERT_NE(got, -1) << "round " << round << ": a record that was never saved";
    // The last reported save, or the one after it when the kill came between
    // its rename and its report.
    ASSERT_TRUE(got == lastSaved || got == lastSaved + 1)
        << "round " << round << ": loaded " << got << ", last saved " << lastSaved;
    if (got == lastSaved + 1) ++interrupted;
    if (log().Contains("Recovered")) ++fromBackup;
    next = lastSaved + 2;
  }
  EXPECT_EQ(fromBackup, 0);  // the main file is never damaged by a kill
  // Leftover temporaries of killed writes are cleared by the loads.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dataDir())) {
    (void)e;
    ++files;
  }
  EXPECT_LE(files, 2);
  RecordProperty("interrupted_after_rename", interrupted);
}

}  // namespace
}  // namespace hs
