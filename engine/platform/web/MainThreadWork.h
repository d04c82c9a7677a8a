#pragma once
// The page has no threads: what a background worker does elsewhere runs here
// on the main thread between two frames (app/MainLoopWeb.cpp calls
// RunDeferred before each one), in the order it was handed over.
#include <functional>

namespace hs::web {

// `owner` names the object the work belongs to, for Finish.
void Defer(const void* owner, std::function<void()> work);
// Runs what was deferred before this call; work it defers in turn waits for
// the next frame, so a job that keeps deferring cannot hold a frame up.
void RunDeferred();
// Runs `owner`'s deferred work now (an owner going away, where a thread would
// be joined).
void Finish(const void* owner);

}  // namespace hs::web
