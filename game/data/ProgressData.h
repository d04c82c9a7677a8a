#pragma once
#include <cstdint>

namespace hs {

// A stretch of stages between two milestones.
struct ProgressData {
  int32_t start = 0;
  int32_t end = 0;
  int32_t current = 0;
};

}  // namespace hs
