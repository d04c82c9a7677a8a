#pragma once
#include <functional>

namespace hs {

// Device orientation as the screen reports it.
enum class ScreenOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

// The output's size in pixels and density. The window keeps it current;
// headless it is 1080 x 1920 at 440 dpi unless a test or --headless sets it.
class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static bool fullScreen();
  static void fullScreen(bool v);
  // Portrait when taller than wide, else LandscapeLeft (desktops do not rotate).
  static ScreenOrientation orientation();
  // Asks for a new size (the window resizes; headless takes it at once).
  static void SetResolution(int width, int height, bool fullScreen);

  // --- platform side ---
  // The output now has this size (window resized, tests); tells the listeners.
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  // The window's handlers for SetResolution / fullScreen(v).
  static void SetPlatform(std::function<void(int, int)> resize,
                          std::function<void(bool)> setFullScreen);
  static void NoteFullScreen(bool v);  // the window reports its state
  // Called after every size change; returns an id for RemoveListener.
  static int AddListener(std::function<void()> onResolutionChanged);
  static void RemoveListener(int id);
  static void Reset();  // headless defaults (tests)
};

}  // namespace hs
