#include "engine/core/Random.h"

#include <atomic>
#include <random>

#include "engine/core/Scene.h"

namespace hs {
namespace {
std::atomic<int64_t> gSeed{-1};  // -1: not set
}  // namespace

uint32_t Random::Seed() {
  int64_t set = gSeed.load();
  if (set >= 0) return static_cast<uint32_t>(set);
  Scene* s = Scene::Active();
  if (s && s->manualClock()) return kManualClockSeed;
  return std::random_device{}();
}

void Random::SetSeed(std::optional<uint32_t> seed) { gSeed.store(seed ? int64_t{*seed} : -1); }

}  // namespace hs
