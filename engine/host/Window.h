#pragma once
#include <ctime>
#include <functional>
#include <memory>
#include <string>

namespace hs {

class Scene;
class RenderBackend;

// The game's desktop window (SDL2): events to Input, Screen and the scene
// (focus, minimise / restore, quit), F11 full screen, F12 screenshot, and the
// SDL renderer it draws with.
class Window {
 public:
  struct Options {
    int width = 540, height = 960;
    std::string title = "Headscratch";
    bool software = false;  // software renderer (screenshots that must match)
  };
  // Null with `error` when there is no display (the message says what to do).
  static std::unique_ptr<Window> Open(const Options& options, std::string* error);
  ~Window();

  // Drains the platform's events (call in phase 1, before Input::Update).
  void PumpEvents(Scene& scene);
  // Sleeps until an event arrives or `seconds` pass; true when one arrived.
  bool WaitEvents(double seconds);
  // Whether events are waiting to be pumped (leaves them queued).
  bool HasEvents();
  // Ends a WaitEvents early; callable from any thread.
  static void Wake();
  // Events pumped so far (a change of count is input or a window change).
  long eventCount() const;
  // Whether the window was shown, exposed or resized since the last call:
  // what is on screen must be drawn again.
  bool TakeExposed();
  RenderBackend& backend();
  void ToggleFullScreen();
  // Writes the last frame to a PNG; false with `error`.
  bool Screenshot(const std::string& path, std::string* error = nullptr);
  // Where F12 screenshots go (the data folder by default).
  void screenshotFolder(std::string dir);
  // The file an F12 screenshot taken at `now` goes to in `dir`: named after
  // the second, with "-2", "-3"... when that name is taken already.
  static std::string ScreenshotPath(const std::string& dir, std::time_t now);

  // Called as focus changes and minimise / restore reach the scene (a recording).
  enum class Lifecycle { Focus, Pause };
  std::function<void(Lifecycle, bool)> onLifecycle;

  struct Impl;

 private:
  Window();
  std::unique_ptr<Impl> impl_;
};

}  // namespace hs
