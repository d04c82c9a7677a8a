// The real executable, end to end: a window under a virtual X display (and
// the headless offscreen path), a screenshot of a frame, and its pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/AtomicFile.h"
#include "engine/render/Texture2D.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

class ScreenshotTest : public ::testing::Test {
 protected:
  // Runs headscratch with `args`; returns its exit code, output kept in log_.
  int Run(const std::string& prefix, const std::string& args) {
    std::string logFile = dir_.File("run.log");
    std::string cmd = prefix +
                      " '" HS_BINARY_PATH "' --content '" HS_SOURCE_DIR "/content' --data-dir '" +
                      dir_.File("data") + "' " + args + " > '" + logFile + "' 2>&1";
    int rc = std::system(cmd.c_str());
    log_ = AtomicFile::ReadText(logFile).value_or("");
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  std::shared_ptr<Texture2D> Load(const std::string& path) {
    auto bytes = AtomicFile::Read(path);
    if (!bytes) return nullptr;
    return Texture2D::Decode(*bytes);
  }
  static bool Near(Color32 c, int r, int g, int b, int tol) {
    return std::abs(c.r - r) <= tol && std::abs(c.g - g) <= tol && std::abs(c.b - b) <= tol;
  }
  test::TempDir dir_;
  std::string log_;
};

// What the showcase scene puts on screen, loosely: the camera's background at
// the edges, a light backdrop, strong emoji colours, and a frame that is far
// from uniform.
void ExpectShowcase(const Texture2D& t) {
  ASSERT_EQ(t.width(), 540);
  ASSERT_EQ(t.height(), 960);
  Color32 corner = t.GetPixel(2, 2);
  EXPECT_TRUE(std::abs(corner.r - 0x30) < 8 && std::abs(corner.g - 0x50) < 8 &&
              std::abs(corner.b - 0x7a) < 8)
      << "background " << int(corner.r) << "," << int(corner.g) << "," << int(corner.b);
  int backdrop = 0, red = 0, yellow = 0;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      Color32 c = t.GetPixel(x, y);
      if (c.r > 230 && c.g > 220 && c.b > 200) ++backdrop;
      if (c.r > 180 && c.g < 80 && c.b < 80) ++red;
      if (c.r > 220 && c.g > 170 && c.b < 90) ++yellow;
    }
  const int all = t.width() * t.height();
  EXPECT_GT(backdrop, all / 4) << "the light backdrop";
  EXPECT_GT(red, 1000) << "red shapes and emoji";
  EXPECT_GT(yellow, 500) << "the star emoji";
}

TEST_F(ScreenshotTest, TheWindowUnderAVirtualDisplayDrawsTheShowcase) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "xvfb-run is missing (Debian package xvfb, see scripts/setup.sh)";
  std::string shot = dir_.File("window.png");
  // The X11, D-Bus and GL driver libraries keep a few allocations to the end;
  // leak checks (sanitizer builds) stay on for the offscreen run below.
  int rc = Run(
      "env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1024x1280x24'",
      "--scene Showcase --frames 20 --screenshot '" + shot + "'");
  ASSERT_EQ(rc, 0) << log_;
  EXPECT_NE(log_.find("Window: x11"), std::string::npos) << "a real X11 window: " << log_;
  auto window = Load(shot);
  ASSERT_TRUE(window) << log_;
  ExpectShowcase(*window);

  // The same scene drawn offscreen without any display looks the same.
  std::string offscreen = dir_.File("headless.png");
  ASSERT_EQ(
      Run("env -u DISPLAY",
          "--headless --render --scene Showcase --frames 20 --screenshot '" + offscreen + "'"),
      0)
      << log_;
  auto headless = Load(offscreen);
  ASSERT_TRUE(headless);
  ExpectShowcase(*headless);
  int same = 0;
  for (int y = 0; y < 960; ++y)
    for (int x = 0; x < 540; ++x)
      if (Near(window->GetPixel(x, y), headless->GetPixel(x, y).r, headless->GetPixel(x, y).g,
               headless->GetPixel(x, y).b, 40))
        ++same;
  EXPECT_GT(same, 540 * 960 * 9 / 10) << "window and offscreen frames agree";
}

TEST_F(ScreenshotTest, WithoutADisplayTheMessageSaysWhatToDo) {
  EXPECT_EQ(Run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--frames 1"), 1);
  EXPECT_NE(log_.find("xvfb-run"), std::string::npos) << log_;
  EXPECT_NE(log_.find("--headless"), std::string::npos) << log_;
}

TEST_F(ScreenshotTest, HeadlessRunsAndFlagsAreChecked) {
  EXPECT_EQ(Run("", "--headless --frames 120"), 0) << log_;
  EXPECT_EQ(Run("", "--headless --frames 5 --scene NoSuchScene"), 1);
  EXPECT_NE(log_.find("NoSuchScene"), std::string::npos) << log_;
  EXPECT_EQ(Run("", "--headless --frames 5 --screenshot x.png"), 2)
      << "a headless screenshot needs --render";
  EXPECT_EQ(Run("", "--frames soon"), 2);
  EXPECT_EQ(Run("", "--bogus"), 2);
  EXPECT_EQ(Run("", "--help"), 0);
  EXPECT_NE(log_.find("--screenshot FILE"), std::string::npos);
}

}  // namespace
}  // namespace hs
