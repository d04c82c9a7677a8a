#pragma once
#include <string>

#include "engine/core/Log.h"

namespace hs {

class SerialWorker;

// Small files (the preferences) written off the main thread, each atomically
// (AtomicFile), so the frame that saves only encodes. A file handed over again
// before its write began is written once, with the newer bytes; files are
// written in the order they were first handed over. Failures are said on the
// main thread, by the next Flush or Report. At exit what is queued is still
// written.
class BackgroundWrites {
 public:
  // `failure` starts the log line of a failed write ("PlayerPrefs: cannot
  // save: "), said at `level`. Logs nothing itself: safe under its caller's locks.
  static void Write(const std::string& path, std::string bytes, std::string failure,
                    LogLevel level = LogLevel::Error);
  // Blocks until everything handed over is written (or has failed), then
  // says the failures.
  static void Flush();
  // Blocks until the write of `path` handed over (if any) is done, then says
  // the failures: a reader of one file need not wait for the others.
  static void WaitFor(const std::string& path);
  // Says the failures of the writes finished so far.
  static void Report();
  // The worker that writes them (tests hold it to see who waits).
  static SerialWorker& Worker();
};

}  // namespace hs
