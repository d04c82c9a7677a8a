// The SDL window layer on SDL's dummy video driver: platform events become
// input, screen sizes and the scene's focus / pause / quit hooks.
#include "engine/host/Window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

struct AppHooks : Component {
  // Both hooks write to one list, so a test can check the order of focus calls against pause
  // calls.
  std::vector<std::string> seen;
  void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
  void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
};

class WindowTest : public test::HeadlessWorld {
 protected:
  void SetUp() override {
    // SDL reads this variable when its video starts, so it has to be set before the window opens.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Window::Options o;
    o.width = 270;
    o.height = 480;
    o.software = true;
    std::string why;
    window = Window::Open(o, &why);
    ASSERT_TRUE(window) << why;
    // Events pushed to SDL wait in its queue until a frame polls input through this callback. It
    // uses the window member, so no frame may run after TearDown has reset it.
    Input::Install(scene(), [this] { window->PumpEvents(scene()); });
    hooks = Create("hooks")->AddComponent<AppHooks>();
  }
  void TearDown() override {
    window.reset();
    unsetenv("SDL_VIDEODRIVER");
  }
  static void PushWindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    // SDL copies the event into its queue, so a local one is enough.
    SDL_PushEvent(&e);
  }
  static void PushKey(SDL_Keycode k, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    SDL_PushEvent(&e);
  }
  std::unique_ptr<Window> window;
  AppHooks* hooks = nullptr;
};

TEST_F(WindowTest, TheScreenFollowsTheWindow) {
  EXPECT_EQ(Screen::width(), window->backend().width());
  EXPECT_EQ(Screen::height(), window->backend().height());
  // The window is asked for at 270 by 480, taller than wide.
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

TEST_F(WindowTest, FocusMinimiseAndCloseReachTheScene) {
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  // One frame takes both queued events, in the order they were pushed.
  Frame();
  EXPECT_FALSE(Application::isFocused());
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);  // only the first one resumes
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Frame();
  EXPECT_EQ(hooks->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  EXPECT_TRUE(Application::isFocused());
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  EXPECT_FALSE(scene().Frame()) << "closing the window ends the loop";
  EXPECT_TRUE(scene().hasQuit());
}

TEST_F(WindowTest, MouseAndKeysBecomeInputWithTheOriginAtTheBottomLeft) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 10;
  e.button.y = 30;  // from the top of the window
  SDL_PushEvent(&e);
  PushKey(SDLK_ESCAPE, true);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // SDL counts y down from the top, input counts it up from the bottom: on a screen 480 high, 30
  // becomes 450.
  EXPECT_EQ(Input::mousePosition(), Vec3(10, static_cast<float>(Screen::height() - 30), 0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  Frame();
  // No button-up event was pushed, so the release can only come from the lost focus.
  EXPECT_TRUE(Input::GetMouseButtonUp(0)) << "losing focus lets go of the pointer";
}

TEST_F(WindowTest, ARestingLoopWakesForEventsAndRedrawsWhenExposed) {
  Frame();
  // Taking the flag also clears it; without this call the opening exposure would still be set at
  // the check below.
  window->TakeExposed();  // shown as it opened
  Frame();
  EXPECT_FALSE(window->TakeExposed());
  EXPECT_FALSE(window->HasEvents());
  EXPECT_FALSE(window->WaitEvents(0.001)) << "nothing came";
  Window::Wake();  // as a worker posting to the scene does
  EXPECT_TRUE(window->HasEvents());
  EXPECT_TRUE(window->WaitEvents(1));
  // Read while the wake-up is still queued, so the next frame would show it if it were counted.
  long seen = window->eventCount();
  Frame();
  EXPECT_EQ(window->eventCount(), seen) << "a wake-up is not input";
  PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
  EXPECT_TRUE(window->WaitEvents(1));
  Frame();
  // Unlike the wake-up, an expose event is counted.
  EXPECT_EQ(window->eventCount(), seen + 1);
  EXPECT_TRUE(window->TakeExposed()) << "what is on screen must be drawn again";
  EXPECT_FALSE(window->TakeExposed());
}

TEST_F(WindowTest, F12WritesAScreenshotIntoTheDataFolder) {
  scene().hooks.render = [this] { SceneRenderer::Render(scene(), window->backend()); };
  Frame();
  PushKey(SDLK_F12, true);
  Frame();
  auto dir = DataFolder::File("screenshots");
  int pngs = 0;
  // The iterator throws when the folder does not exist, so a screenshot that was never written
  // also fails here.
  for (auto& f : std::filesystem::directory_iterator(dir))
    if (f.path().extension() == ".png") ++pngs;
  EXPECT_EQ(pngs, 1);
  EXPECT_TRUE(log().Contains("Screenshot: "));
}

}  // namespace
}  // namespace hs
