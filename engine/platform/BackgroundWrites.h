#pragma once
#include <string>

#include "engine/core/Log.h"

namespace hs {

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
  // Says the failures of the writes finished so far.
  static void Report();
};

}  // namespace hs
