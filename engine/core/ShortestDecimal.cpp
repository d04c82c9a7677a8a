#include "engine/core/ShortestDecimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace hs {

// printf and strtof rather than floating-point to_chars: not every C++
// library the game is built with has the latter. Nine significant digits
// always round-trip a float, so the loop ends.
double ShortestDecimal(float f) {
  if (!std::isfinite(f)) return static_cast<double>(f);
  char buf[48];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(f));
    if (std::strtof(buf, nullptr) == f) break;
  }
  return std::strtod(buf, nullptr);
}

}  // namespace hs
