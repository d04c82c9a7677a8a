// The web build's background writes. A page without cross-origin isolation
// has no threads, so each file is written at once (into the page's storage).
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWrites.h"

namespace hs {

void BackgroundWrites::Write(const std::string& path, std::string bytes, std::string failure,
                             LogLevel level) {
  std::string error;
  if (!AtomicFile::Write(path, bytes, &error)) Log::Write(level, failure + error);
}

void BackgroundWrites::Flush() {}
void BackgroundWrites::Report() {}

}  // namespace hs
