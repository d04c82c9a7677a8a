#pragma once
#include <cstdint>
#include <optional>

namespace hs {

// Seeds for random choices (which mask, which order). On the manual clock
// (headless runs, tests) the seed is fixed, so the same input gives the same
// frames every run; on the real clock it comes from the system. A set seed
// wins over both (a replay, a test).
class Random {
 public:
  static uint32_t Seed();
  static void SetSeed(std::optional<uint32_t> seed);
  static constexpr uint32_t kManualClockSeed = 20240314u;
};

}  // namespace hs
