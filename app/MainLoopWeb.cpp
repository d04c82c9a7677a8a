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
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/web/MainThreadWork.h"
#include "engine/services/Services.h"

// engine/platform/web/library.js
extern "C" void hs_web_keep_audio_helpers();
extern "C" void hs_web_game_exited(int code);

namespace hs::app {
namespace {

struct Loop {
  std::function<bool()> frame;
  std::function<int()> finish;
  bool paced = true;
  bool started = false;
};

void Tick(void* arg) {
  auto* loop = static_cast<Loop*>(arg);
  if (!loop->started) {
    loop->started = true;
    // Unpaced runs go frame after frame without the timers' 4 ms floor.
    if (!loop->paced) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
  }
  // What the services and ad networks handed over since the last frame.
  web::RunDeferred();
  if (loop->frame()) return;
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
  auto* loop = new Loop{std::move(frame), std::move(finish), options.paced};
  // Simulating an endless loop leaves by a JavaScript exception that runs no
  // destructor and keeps the caller's stack frame: what `frame` refers to in
  // main() stays alive for the page's life.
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
}
