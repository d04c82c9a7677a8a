// The browser drives the frames: one call per display frame (or, for runs on
// the manual clock, per timer tick, since a hidden or headless page gets few
// display frames). Content and saves are in the page's file system: the
// content packed beside the module, saves in the IndexedDB-backed folder the
// page mounted before start-up (see engine/platform/web/pre.js).
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/MainLoop.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/SerialWorker.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/services/Services.h"

// engine/platform/web/library.js
extern "C" void hs_web_keep_audio_helpers();
extern "C" void hs_web_game_exited(int code);

namespace hs::app {
namespace {

struct Loop {
  std::function<bool()> frame;
  std::function<int()> finish;
  LoopOptions options;
  bool started = false;
  double last = -1e9;       // when the last frame ran (ms)
  double restUntil = -1e9;  // at rest: no frame before this unless input comes
};

// Display frames the page lets go by: a screen faster than the target rate
// (120 Hz) runs every other one, and a screen at rest waits for input or its
// next scheduled work.
bool SkipsThisFrame(Loop& loop) {
  if (!loop.options.paced) return false;
  const double now = emscripten_get_now();
  if (now < loop.restUntil && !(loop.options.eventsWaiting && loop.options.eventsWaiting()))
    return true;
  const int fps = Application::targetFrameRate();
  // A little slack: a 60 Hz display's frames come every 16.6 ms, give or take.
  if (fps > 0 && now - loop.last < 1000.0 / fps - 2.0) return true;
  loop.last = now;
  return false;
}

void Tick(void* arg) {
  auto* loop = static_cast<Loop*>(arg);
  if (!loop->started) {
    loop->started = true;
    // Unpaced runs go frame after frame without the timers' 4 ms floor.
    if (!loop->options.paced) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
  }
  // The workers' jobs handed over since the last frame (what they post to
  // the scene wakes a page at rest).
  SerialWorker::RunInlineJobs();
  if (SkipsThisFrame(*loop)) return;
  if (loop->frame()) {
    if (loop->options.restFor)
      loop->restUntil = emscripten_get_now() + loop->options.restFor() * 1000.0;
    return;
  }
  emscripten_cancel_main_loop();
  int rc = loop->finish();
  std::printf("headscratch: exit %d\n", rc);
  std::fflush(stdout);
  hs_web_game_exited(rc);
}

}  // namespace

void PreparePlatform() {
  hs_web_keep_audio_helpers();
  setenv("SDL_VIDEODRIVER", "emscripten", 0);
  Resources::SetRoot("/content");
  DataFolder::Set("/save");
}

int RunMainLoop(const LoopOptions& options, std::function<bool()> frame,
                std::function<int()> finish) {
  // Lives as long as the page.
  auto* loop = new Loop{std::move(frame), std::move(finish), options};
  // Simulating an endless loop leaves by a JavaScript exception that runs no
  // destructor and keeps the callers' stack frames: what `frame` refers to in
  // the start-up (app/Startup.cpp) stays alive for the page's life.
  emscripten_set_main_loop_arg(&Tick, loop, 0, 1);
  return 0;
}

}  // namespace hs::app

// Called by the page when it is hidden or closed: the settings and the
// buffered analytics are written (saves already are, as they happen) and the
// folder is flushed to IndexedDB.
extern "C" EMSCRIPTEN_KEEPALIVE void hs_page_hidden() {
  hs::PlayerPrefs::Save();
  hs::Services::Flush();
  // The writes still waiting for the next frame land now, before the page
  // hands its folder to IndexedDB (a hidden tab may never draw again).
  hs::SerialWorker::WaitAllIdle();
}
