#pragma once
// What differs between the desktop and the browser in running the game: where
// content and saves live, and who drives the frames (a loop on this thread on
// the desktop; the browser's frame callback on the web, where a loop that
// sleeps would hang the page).
#include <functional>

namespace hs::app {

struct LoopOptions {
  // Keep to Application::targetFrameRate on the real clock (a window); off for
  // runs on the manual clock, which go as fast as they can.
  bool paced = true;
  // A paced loop at rest: how long it may sleep before the next frame (0
  // keeps the frame rate), and how it sleeps (waking early for an event).
  std::function<double()> restFor;
  std::function<void(double)> rest;
  // Whether input is waiting (the page, which cannot sleep, skips its
  // display frames while at rest until then).
  std::function<bool()> eventsWaiting;
};

// Before the command line is read (which may override what this sets).
void PreparePlatform();

// Calls `frame` until it returns false, then returns `finish()`. On the web
// it never returns: the page runs the frames, `finish` after the last one,
// and the caller's locals stay alive meanwhile.
int RunMainLoop(const LoopOptions& options, std::function<bool()> frame,
                std::function<int()> finish);

}  // namespace hs::app
