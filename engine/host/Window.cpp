/*
 * Opens an SDL window with its renderer and turns SDL's event queue into engine calls. PumpEvents
 * drains that queue: pointer, touch and key events are converted to bottom-left output pixels or
 * engine codes and queued in Input, while focus, pause and quit go straight to the Application and
 * the scene. Measure keeps the window-to-output scale that these conversions share, so it must run
 * after every size change. Open also hands callbacks to Screen, Application and TextInput, which
 * the destructor takes back before the window goes.
 */
#include "engine/host/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/TextInput.h"

namespace hs {

// SDL state kept out of the header. The window must outlive the backend that draws into it, and
// the scale and output size hold only as of the last Measure.
struct Window::Impl {
  SDL_Window* window = nullptr;
  std::unique_ptr<SdlRenderBackend> backend;
  std::string shotDir;
  bool minimized = false;
  // Counts the events taken by PumpEvents except SDL_USEREVENT, so a Wake alone doesn't look like
  // input.
  long events = 0;
  bool exposed = false;
  float scaleX = 1, scaleY = 1;
  int outW = 1, outH = 1;
  std::map<SDL_FingerID, int> fingers;  // SDL's ids to small ones

  // Needs both window and backend. On a high-DPI display the output can have more pixels than the
  // window has units: a 540 wide window with a 1080 wide output gives scaleX 2. A zero window size
  // falls back to a scale of 1 instead of dividing by zero.
  void Measure() {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    outW = backend->width();
    outH = backend->height();
    scaleX = ww > 0 ? static_cast<float>(outW) / ww : 1;
    scaleY = wh > 0 ? static_cast<float>(outH) / wh : 1;
    Screen::SetSize(outW, outH);
  }
  // Window coordinates (top left) to output pixels (bottom left).
  Vec2 ToPixel(float x, float y) const {
    // With scale 2 and outH 1920, the window point (100, 100) becomes (200, 1720): scaled first,
    // then flipped.
    return {x * scaleX, static_cast<float>(outH) - y * scaleY};
  }
  // Gives each finger a small non-negative id, so it can't clash with PointerRouter's mouse
  // pointer, -1, or with the negative value that means no finger in Input. An unknown finger gets
  // a new id only when `create` is set; otherwise the result is -100, which the caller must drop.
  int Finger(SDL_FingerID id, bool create) {
    auto it = fingers.find(id);
    if (it != fingers.end()) return it->second;
    if (!create) return -100;
    int next = 0;  // the smallest id not held by another finger
    // Tries again from the whole map after each step, since the map is ordered by SDL's ids and
    // not by the small ones. With 0 and 2 held, 0 is found used, 1 is free, and the new finger
    // gets 1.
    for (bool used = true; used;) {
      used = false;
      for (auto& entry : fingers)
        if (entry.second == next) used = true;
      if (used) ++next;
    }
    fingers[id] = next;
    return next;
  }
};

namespace {

// Letters, digits and F1 to F12 are mapped by offset, which relies on both SDL and KeyCode
// numbering them consecutively: SDLK_c is SDLK_a + 2, so it becomes KeyCode::A + 2. Keys without a
// mapping become None, which PumpEvents doesn't feed.
KeyCode MapKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    // Android's back button shares Escape, so game code handles both with one key.
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    default:
      return KeyCode::None;
  }
}

// SDL numbers the buttons left, middle, right, but here right is 1 and middle is 2. Other buttons
// give -1 and are ignored by the caller.
int MapButton(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

const char* kNoDisplay =
    "Start it from a desktop session, under a virtual display (xvfb-run -a headscratch), or "
    "without a window: headscratch --headless (add --render --screenshot FILE for a picture).";

}  // namespace

Window::Window() : impl_(std::make_unique<Impl>()) {}

// The callbacks go first because they hold raw pointers to this window and its Impl. The backend
// is then released while its SDL window still exists, and the video subsystem is quit last.
Window::~Window() {
  Screen::SetPlatform(nullptr, nullptr);
  Application::SetUrlOpener(nullptr);
  TextInput::SetPlatform(nullptr);
  impl_->backend.reset();
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::unique_ptr<Window> Window::Open(const Options& options, std::string* error) {
  // Fingers are fingers: no mouse events made up from touches or the reverse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // SDL_VIDEODRIVER may select a driver that needs no display, so the two display variables are
  // tested only when it is unset.
  bool displayHinted = std::getenv("SDL_VIDEODRIVER") != nullptr;
  if (!displayHinted && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    if (error) *error = std::string("there is no display (DISPLAY is not set). ") + kNoDisplay;
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = std::string("cannot open a window (") + SDL_GetError() + "). " + kNoDisplay;
    return nullptr;
  }
  std::unique_ptr<Window> w(new Window());
  Impl& m = *w->impl_;
  m.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.width, options.height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!m.window) {
    if (error) *error = std::string("cannot open a window (") + SDL_GetError() + "). " + kNoDisplay;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(m.window, 180, 320);
  std::string why;
  // On failure, returning destroys `w`, and its destructor cleans up the SDL window.
  m.backend = SdlRenderBackend::ForWindow(m.window, options.software, &why);
  if (!m.backend) {
    if (error) *error = why;
    return nullptr;
  }
  // Must come after the backend exists, whose size it reads, and before the DPI below, which uses
  // scaleX.
  m.Measure();
  float ddpi = 0;
  // The display's DPI is multiplied by the scale to match output pixels. If SDL can't tell, 96 is
  // assumed, so a scale of 2 gives 192.
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m.window), &ddpi, nullptr, nullptr) == 0 &&
      ddpi > 0)
    Screen::SetDpi(ddpi * m.scaleX);
  else
    Screen::SetDpi(96 * m.scaleX);
  if (Application::sleepTimeout() == -1) SDL_DisableScreenSaver();
  SDL_Window* sw = m.window;
  Impl* impl = &m;
  // Sizes arrive in output pixels but SDL wants window units: 1080 at scale 2 asks for 540. The
  // scale is read through `impl` at call time, so it follows later Measure calls. The second
  // callback toggles only when the requested state differs from the current one.
  Screen::SetPlatform(
      [sw, impl](int width, int height) {
        SDL_SetWindowSize(sw, static_cast<int>(width / impl->scaleX),
                          static_cast<int>(height / impl->scaleY));
      },
      [w = w.get()](bool on) {
        if (on != Screen::fullScreen()) w->ToggleFullScreen();
      });
  // The window was created without a full screen flag, so Screen starts from the same state.
  Screen::NoteFullScreen(false);
  Application::SetUrlOpener([](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Unable to open URL: " + std::string(SDL_GetError()));
    return false;
  });
  // Text events only while a text field has focus (SDL starts with them on,
  // which on a phone would also raise the keyboard).
  SDL_StopTextInput();
  TextInput::SetPlatform([](bool on) {
    if (on)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  });
  SDL_version v;
  // Reads the version of the SDL library in use at run time, not the one compiled against.
  SDL_GetVersion(&v);
  SystemInfo::SetGraphicsDevice(
      m.backend->name(), "SDL",
      std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch), 0);
  Log::Info(std::string("Window: ") + SDL_GetCurrentVideoDriver() + ", renderer " +
            m.backend->name() + ", " + std::to_string(m.outW) + "x" + std::to_string(m.outH));
  return w;
}

RenderBackend& Window::backend() { return *impl_->backend; }

// Names use local time to the second, so two shots within one second need the numbered suffix. The
// first name has none and the next is "-2"; the search stops at "-9999".
std::string Window::ScreenshotPath(const std::string& dir, std::time_t now) {
  char stamp[32];
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = dir + "/headscratch-" + stamp;
  std::string path = base + ".png";
  // With an error code, exists() returns false on a file system error instead of throwing, which
  // ends the search with the current name.
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(path, ec) && n < 10000; ++n)
    path = base + "-" + std::to_string(n) + ".png";
  return path;
}

// Takes the current state from SDL's window flags instead of a stored one, then tells Screen and
// measures again because the output size has usually changed.
void Window::ToggleFullScreen() {
  Impl& m = *impl_;
  bool on = (SDL_GetWindowFlags(m.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(m.window, on ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  Screen::NoteFullScreen(!on);
  m.Measure();
}

void Window::screenshotFolder(std::string dir) { impl_->shotDir = std::move(dir); }

bool Window::Screenshot(const std::string& path, std::string* error) {
  return impl_->backend->SavePng(path, error);
}

bool Window::WaitEvents(double seconds) {
  // Rounds up so that a short wait doesn't become a busy poll: 0.0004 s gives 1 ms, not 0.
  // Negative times count as 0, which returns at once.
  int ms = static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000.0));
  // Null leaves the event in the queue for PumpEvents.
  return SDL_WaitEventTimeout(nullptr, ms) == 1;
}

bool Window::HasEvents() {
  // SDL_HasEvents looks only at SDL's own queue, so the system's pending events must be gathered
  // into it first.
  SDL_PumpEvents();
  return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

// The user event carries no data and PumpEvents does nothing with it; its arrival is enough to end
// the wait.
void Window::Wake() {
  SDL_Event e{};
  e.type = SDL_USEREVENT;
  SDL_PushEvent(&e);
}

long Window::eventCount() const { return impl_->events; }

// Reading clears the flag, so one exposure is reported to one caller only.
bool Window::TakeExposed() {
  bool was = impl_->exposed;
  impl_->exposed = false;
  return was;
}

// Input is only queued here and takes effect in the next Input::Update, whereas focus and pause
// reach the scene immediately, each followed by onLifecycle.
void Window::PumpEvents(Scene& scene) {
  Impl& m = *impl_;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type != SDL_USEREVENT) ++m.events;
    switch (e.type) {
      case SDL_QUIT:
        Application::Quit();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            Application::isFocused(true);
            scene.SendApplicationFocus(true);
            if (onLifecycle) onLifecycle(Lifecycle::Focus, true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            Application::isFocused(false);
            // Releases that happen while another window has focus may not arrive here, so whatever
            // is held is ended now; otherwise keys and buttons could stay down.
            Input::FeedCancelAll();
            scene.SendApplicationFocus(false);
            if (onLifecycle) onLifecycle(Lifecycle::Focus, false);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            // Minimised and hidden can both be reported for one change. The flag turns them into a
            // single pause, and the branch below into a single resume.
            if (!m.minimized) {
              m.minimized = true;
              scene.SendApplicationPause(true);
              if (onLifecycle) onLifecycle(Lifecycle::Pause, true);
            }
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED:
            m.exposed = true;
            if (m.minimized) {
              m.minimized = false;
              scene.SendApplicationPause(false);
              if (onLifecycle) onLifecycle(Lifecycle::Pause, false);
            }
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED:
            // SDL can send both size events for one resize; measuring twice is harmless, as it
            // only reads the current sizes.
            m.Measure();
            m.exposed = true;
            break;
          case SDL_WINDOWEVENT_EXPOSED:
            m.exposed = true;
            break;
          case SDL_WINDOWEVENT_CLOSE:
            Application::Quit();
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEMOTION:
        // Mouse events that SDL makes from touches are skipped, since the finger events already
        // feed the same contact.
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          Input::FeedMouseMove(
              m.ToPixel(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && MapButton(e.button.button) >= 0)
          Input::FeedMouseButton(
              MapButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN,
              m.ToPixel(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEWHEEL:
        Input::FeedMouseWheel({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        Input::touchSupported(true);
        // Finger positions are fractions of the window from the top left, so they scale by the
        // output size directly: y 0.25 with outH 1920 gives 1440.
        Vec2 px{e.tfinger.x * m.outW, (1 - e.tfinger.y) * m.outH};
        // Only a press may register a finger. A move or lift from one that was never registered
        // gets -100 and is dropped.
        int id = m.Finger(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id == -100) break;
        TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
        Input::FeedTouch(id, phase, px);
        // Freed after feeding, so the lift still carries the right id and the next finger can
        // reuse it.
        if (e.type == SDL_FINGERUP) m.fingers.erase(e.tfinger.fingerId);
        break;
      }
      case SDL_TEXTINPUT:
        TextInput::Feed(e.text.text);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Held keys repeat in SDL, but only the first press counts, so holding F11 doesn't flip
        // the mode again and again.
        if (e.key.repeat) break;
        KeyCode k = MapKey(e.key.keysym.sym);
        bool down = e.type == SDL_KEYDOWN;
        if (down && k == KeyCode::F11) ToggleFullScreen();
        if (down && k == KeyCode::F12) {
          std::string dir = m.shotDir.empty() ? DataFolder::File("screenshots") : m.shotDir;
          std::error_code ec;
          // A failure here isn't reported by itself; the screenshot that follows then fails with
          // its own message.
          std::filesystem::create_directories(dir, ec);
          std::string path = ScreenshotPath(dir, std::time(nullptr));
          std::string why;
          if (Screenshot(path, &why))
            Log::Info("Screenshot: " + path);
          else
            Log::Warning("Screenshot failed: " + why);
        }
        if (k != KeyCode::None) Input::FeedKey(k, down);
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace hs
