#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace hs {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
  // Straight to stderr: the log may be what is broken.
  std::fprintf(stderr, "%s:%d: invariant broken: %s (%s)\n", file, line, message, condition);
  std::fflush(stderr);
  std::abort();
}

void CheckFailed(const char* condition, std::string_view message, const char* file, int line) {
  // __FILE__ as the build names it, from the build folder ("../engine/..."):
  // the line reads from the source tree's top.
  std::string_view where = file;
  while (where.substr(0, 3) == "../") where.remove_prefix(3);
  Log::Error(std::string(message) + " (" + condition + " is false at " + std::string(where) + ":" +
             std::to_string(line) + ")");
}

}  // namespace hs
