#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWrites.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

using BackgroundWritesTest = test::HeadlessWorld;

// The newest bytes of each file land, whatever was handed over before them;
// a failure is said once, on the main thread, when the caller asks.
TEST_F(BackgroundWritesTest, TheNewestBytesLandAndFailuresAreSaidOnFlush) {
  const std::string a = dataDir() + "/a.json", b = dataDir() + "/b.json";
  for (int i = 0; i <= 200; ++i) {
    BackgroundWrites::Write(a, "a" + std::to_string(i), "a: ");
    if (i % 50 == 0) BackgroundWrites::Write(b, "b" + std::to_string(i), "b: ");
  }
  // Under a regular file there is no folder to write into.
  ASSERT_TRUE(AtomicFile::Write(dataDir() + "/plain", std::string("x")));
  BackgroundWrites::Write(dataDir() + "/plain/c.json", "c", "c: cannot save: ");
  EXPECT_EQ(log().Count("c: cannot save: "), 0) << "nothing is logged off the main thread";
  BackgroundWrites::Flush();
  EXPECT_EQ(AtomicFile::ReadText(a).value_or(""), "a200");
  EXPECT_EQ(AtomicFile::ReadText(b).value_or(""), "b200");
  EXPECT_EQ(log().Count("c: cannot save: "), 1);
  BackgroundWrites::Flush();
  EXPECT_EQ(log().Count("c: cannot save: "), 1);
}

// A save returns before the disk is touched, and what is read again is still
// the last save.
TEST_F(BackgroundWritesTest, PreferencesReadBackTheLastSave) {
  for (int i = 1; i <= 3; ++i) {
    PlayerPrefs::SetInt("round", i);
    PlayerPrefs::Save();
  }
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("round"), 3);
}

// Saving preferences that have not changed writes nothing (a start saved the
// same file three times over, each an atomic write with its syncs); a change
// is written, and so is the same again after a reload.
TEST_F(BackgroundWritesTest, AnUnchangedSaveWritesNothing) {
  const std::string path = PlayerPrefs::FilePath();
  auto inode = [&] {
    BackgroundWrites::Flush();
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_ino) : -1L;
  };
  PlayerPrefs::SetInt("round", 1);
  PlayerPrefs::Save();
  const long first = inode();
  ASSERT_NE(first, -1);
  PlayerPrefs::SetInt("round", 1);
  PlayerPrefs::Save();
  EXPECT_EQ(inode(), first) << "the same bytes were written again";
  PlayerPrefs::SetInt("round", 2);
  PlayerPrefs::Save();
  const long second = inode();
  EXPECT_NE(second, first);
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("round"), 2);
  ASSERT_TRUE(std::remove(path.c_str()) == 0);
  PlayerPrefs::Save();
  EXPECT_NE(inode(), -1L) << "a save after a reload writes the file again";
}

}  // namespace
}  // namespace hs
