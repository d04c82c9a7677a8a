/*
 * Checks how an orthographic camera maps between pixels, viewport and world, which camera counts
 * as the main one, and how the screen reports its size. The conversions depend on the shared
 * Screen size as well as on the camera's position and size, so the table test sets the screen
 * before it builds each camera.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

class CameraTest : public test::HeadlessWorld {
 protected:
  Camera* MakeCamera(const std::string& name, Vec3 pos, float size, bool main = true) {
    GameObject* go = Create(name);
    if (main) go->tag("MainCamera");
    go->transform()->position(pos);
    auto* c = go->AddComponent<Camera>();
    c->orthographicSize(size);
    return c;
  }
};

TEST_F(CameraTest, ScreenAndWorldConvertBothWays) {
  struct Case {
    int w, h;
    Vec3 camPos;
    float size;
    Vec3 screen;
    Vec2 world;
  };
  // The size is half the visible height, and the half width is size * width / height: 5 * 1080 /
  // 1920 = 2.8125. On the taller 1080x2340 screen, size 6.09375 gives the same 2.8125, so the
  // visible width stays equal.
  const Case cases[] = {
      {1080, 1920, {0, 0, -10}, 5, {540, 960, 0}, {0, 0}},      // centre
      {1080, 1920, {0, 0, -10}, 5, {540, 1920, 0}, {0, 5}},     // top edge: size = half height
      {1080, 1920, {0, 0, -10}, 5, {0, 0, 0}, {-2.8125f, -5}},  // bottom-left corner
      {1080, 2340, {0, 0, -10}, 6.09375f, {1080, 2340, 0}, {2.8125f, 6.09375f}},
      {540, 960, {2, -1, -10}, 5, {270, 480, 0}, {2, -1}},          // camera moved
      {540, 960, {0, 0, -10}, 2.5f, {540, 480, 0}, {1.40625f, 0}},  // zoomed in
  };
  for (const Case& c : cases) {
    Screen::SetSize(c.w, c.h);
    Restart();
    Camera* cam = MakeCamera("Main Camera", c.camPos, c.size);
    Vec3 w = cam->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4) << c.w << "x" << c.h << " at " << c.screen.x;
    EXPECT_NEAR(w.y, c.world.y, 1e-4) << c.w << "x" << c.h << " at " << c.screen.y;
    Vec3 back = cam->WorldToScreenPoint(Vec3(c.world));
    EXPECT_NEAR(back.x, c.screen.x, 1e-2);
    EXPECT_NEAR(back.y, c.screen.y, 1e-2);
  }
}

// Screen z is the distance in front of the camera, not a world z. From a camera at -10, depth 9
// lands at -1, and world z 0 lies 10 away.
TEST_F(CameraTest, DepthCarriesThroughTheConversion) {
  Camera* cam = MakeCamera("Main Camera", {0, 0, -10}, 5);
  EXPECT_FLOAT_EQ(cam->ScreenToWorldPoint({540, 960, 9}).z, -1);
  EXPECT_FLOAT_EQ(cam->WorldToScreenPoint({0, 0, 0}).z, 10);
  Vec3 vp = cam->WorldToViewportPoint({0, 5, 0});
  EXPECT_NEAR(vp.x, 0.5f, 1e-5);
  EXPECT_NEAR(vp.y, 1.0f, 1e-5);
  EXPECT_NEAR(cam->aspect(), 1080.f / 1920.f, 1e-6);
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* plain = MakeCamera("Plain", {}, 5, false);
  EXPECT_EQ(Camera::main(), plain) << "without a tagged camera, the first one";
  // The tagged camera is made second, so it wins by its tag and not by its place.
  Camera* tagged = MakeCamera("Main Camera", {}, 5, true);
  EXPECT_EQ(Camera::main(), tagged);
  tagged->enabled(false);
  EXPECT_EQ(Camera::main(), plain);
  tagged->enabled(true);
  tagged->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), plain);
  Destroy(plain->gameObject());
  // Destroy is followed by a frame so that the removal has taken place. The tagged camera is still
  // inactive, so no camera is left.
  Frame();
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, WithoutACameraTheDefaultViewIsSizeFiveAtTheOrigin) {
  CameraView v = Camera::MainView(1080, 1920);
  EXPECT_FLOAT_EQ(v.orthographicSize, 5);
  // 1920 pixels show 2 * 5 units, so one unit is 192 pixels. World (1, 1) is then 540 + 192 = 732
  // and 960 + 192 = 1152, counted from the centre.
  EXPECT_FLOAT_EQ(v.pixelsPerUnit(), 192);
  EXPECT_EQ(v.WorldToPixel({1, 1}), Vec2(732, 1152));
}

TEST_F(CameraTest, ScreenReportsResizesToListeners) {
  int calls = 0;
  int id = Screen::AddListener([&] { ++calls; });
  Screen::SetResolution(800, 600, false);
  EXPECT_EQ(Screen::width(), 800);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  Screen::SetSize(800, 600);  // unchanged: no call
  Screen::SetSize(600, 800);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  Screen::RemoveListener(id);
  Screen::SetSize(100, 100);
  // The two calls are the change to 800x600 and the one to 600x800. The repeated size and the
  // change after removal add none.
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace hs
