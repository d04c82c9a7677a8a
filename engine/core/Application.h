#pragma once
#include <functional>
#include <string>

namespace hs {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, Editor };

// Process-wide facts and switches of the running game.
class Application {
 public:
  static RuntimePlatform platform() { return s().platform; }
  static void platform(RuntimePlatform p) { s().platform = p; }
  static bool isMobilePlatform() {
    return platform() == RuntimePlatform::Android || platform() == RuntimePlatform::IPhonePlayer;
  }
  static const std::string& version() { return s().version; }
  // The version this build was made as (the project's version).
  static std::string BuildVersion();
  static void version(std::string v) { s().version = std::move(v); }
  static const std::string& productName() { return s().productName; }
  static void productName(std::string v) { s().productName = std::move(v); }
  static const std::string& identifier() { return s().identifier; }
  static void identifier(std::string v) { s().identifier = std::move(v); }
  // Frames per second the real loop aims for; -1 or 0 means as fast as it can.
  static int targetFrameRate() { return s().targetFrameRate; }
  static void targetFrameRate(int fps) { s().targetFrameRate = fps; }
  // Screen sleep: -1 never sleeps, -2 follows the system.
  static int sleepTimeout() { return s().sleepTimeout; }
  static void sleepTimeout(int v) { s().sleepTimeout = v; }
  static bool isFocused() { return s().focused; }
  static void isFocused(bool f) { s().focused = f; }

  // Ends the game loop after the current frame (OnApplicationQuit runs first).
  static void Quit() { s().quitRequested = true; }
  static bool quitRequested() { return s().quitRequested; }
  // Ends the game loop after the current frame with a non-zero exit code and
  // without the quit handlers, so that nothing is saved: for content the game
  // cannot run without.
  static void Fail(int exitCode) {
    s().exitCode = exitCode == 0 ? 1 : exitCode;
    s().quitRequested = true;
  }
  static int exitCode() { return s().exitCode; }

  // Opens an address with the platform's opener (the window layer installs
  // one). Opens http, https and mailto links; any other scheme is refused and
  // logged. False when refused or the platform could not open it.
  static bool OpenURL(const std::string& url);
  static bool IsOpenableUrl(const std::string& url);
  static void SetUrlOpener(std::function<bool(const std::string&)> opener) {
    s().urlOpener = std::move(opener);
  }
  static const std::string& lastOpenedUrl() { return s().lastOpenedUrl; }

  // Back to start-up values (tests).
  static void Reset() { s() = State{}; }

 private:
  struct State {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string version = BuildVersion();
    std::string productName = "Headscratch";
    std::string identifier = "com.headscratch.game";
    int targetFrameRate = -1;
    int sleepTimeout = -2;
    bool focused = true;
    bool quitRequested = false;
    int exitCode = 0;
    std::function<bool(const std::string&)> urlOpener;
    std::string lastOpenedUrl;
  };
  static State& s() {
    static State state;
    return state;
  }
};

}  // namespace hs
