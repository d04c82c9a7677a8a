/*
 * Wraps one process-wide generator, created on first use, together with the seed it was last
 * started from. Draws advance the same stream, so their order decides their results.
 */
#include "engine/core/Random.h"

#include "engine/core/GlobalServices.h"

namespace hs {
namespace {

constexpr uint32_t kStartSeed = 5489u;  // the generator's own default

struct State {
  uint32_t seed = kStartSeed;
  std::mt19937 engine{kStartSeed};
};
State& S() {
  static State s;
  return s;
}

}  // namespace

void Random::Seed(uint32_t seed) {
  // Kept separately because the engine cannot report its seed.
  S().seed = seed;
  S().engine.seed(seed);
}
uint32_t Random::seed() { return S().seed; }
// Leaves the shared stream untouched; the caller passes the result to Seed to use it.
uint32_t Random::FreshSeed() { return std::random_device{}(); }
std::mt19937& Random::Engine() { return S().engine; }

int Random::Range(int lo, int hi) {
  // The distribution requires lo <= hi, so a reversed range must not reach it.
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi)(S().engine);
}

float Random::Value() { return std::uniform_real_distribution<float>(0.f, 1.f)(S().engine); }

uint32_t Random::NextSeed() { return static_cast<uint32_t>(S().engine()); }

void Random::Reset() { Seed(kStartSeed); }

HS_REGISTER_RESET(Random, GlobalServices::kCore, [] { Random::Reset(); })

}  // namespace hs
