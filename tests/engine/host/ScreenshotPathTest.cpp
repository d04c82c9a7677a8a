/*
 * Asks for several screenshot paths at one fixed time and checks that they all differ and keep the
 * folder and name prefix.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/host/Window.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

TEST(ScreenshotPathTest, TwoShotsInOneSecondKeepBothFiles) {
  test::TempDir dir;
  const std::time_t now = 1'800'000'000;
  std::set<std::string> paths;
  for (int i = 0; i < 3; ++i) {
    std::string p = Window::ScreenshotPath(dir.path(), now);
    EXPECT_EQ(p.rfind(dir.path() + "/headscratch-", 0), 0u) << p;
    EXPECT_TRUE(paths.insert(p).second) << "shot " << i + 1 << " would overwrite " << p;
    // Creates the file, so the next call with the same time meets a folder where this name is
    // taken.
    std::ofstream(p) << "png";
  }
  EXPECT_NE(Window::ScreenshotPath(dir.path(), now + 1), *paths.begin())
      << "the next second starts a new name";
}

}  // namespace
}  // namespace hs
