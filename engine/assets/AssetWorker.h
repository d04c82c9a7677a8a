#pragma once
#include <functional>

namespace hs {

// The one background thread that reads and parses content. Jobs run in the
// order they were queued; a job's completion goes back to the main thread
// through the scene's post box, never from here directly.
class AssetWorker {
 public:
  static void Run(std::function<void()> job);
  // A job whose result the main thread takes itself when it needs it (it
  // posts nothing back): WaitIdle does not wait for it, only for the jobs
  // queued with Run.
  static void RunUnawaited(std::function<void()> job);
  // Blocks until every job queued so far with Run has run.
  static void WaitIdle();
  // True once the process is ending: long jobs may give up early.
  static bool Stopping();
};

}  // namespace hs
