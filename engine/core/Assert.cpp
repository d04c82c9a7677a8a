#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace hs {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
  // Straight to stderr: the log may be what is broken.
  std::fprintf(stderr, "%s:%d: invariant broken: %s (%s)\n", file, line, message, condition);
  std::fflush(stderr);
  std::abort();
}

}  // namespace hs
