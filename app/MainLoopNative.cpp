/*
 * Runs the game's frames one after another on the calling thread until one returns false, resting
 * or sleeping between them when paced.
 */
#include <chrono>
#include <thread>

#include "app/MainLoop.h"
#include "engine/core/Application.h"

namespace hs::app {

void PreparePlatform() {}

int RunMainLoop(const LoopOptions& options, std::function<bool()> frame,
                std::function<int()> finish) {
  using Steady = std::chrono::steady_clock;
  auto nextFrame = Steady::now();
  while (frame()) {
    if (!options.paced) continue;
    if (double idle = options.restFor ? options.restFor() : 0; idle > 0 && options.rest) {
      options.rest(idle);
      nextFrame = Steady::now();
      continue;
    }
    // The real loop keeps to the target frame rate; minimised it idles.
    int fps = Application::targetFrameRate();
    if (!Application::isFocused() && fps <= 0) fps = 30;
    if (fps > 0) {
      nextFrame += std::chrono::microseconds(1000000 / fps);
      auto now = Steady::now();
      // More than 100 ms late, the schedule restarts from now, so a long stall is not followed by
      // a burst of catch-up frames; smaller delays are made up.
      if (nextFrame < now - std::chrono::milliseconds(100)) nextFrame = now;
      std::this_thread::sleep_until(nextFrame);
    }
  }
  return finish();
}

}  // namespace hs::app
