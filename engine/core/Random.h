#pragma once
#include <cstdint>
#include <random>

namespace hs {

// The one source of randomness of the engine and the game, seeded once at
// start. A recorded session writes its seed and a replay seeds with it, so
// every draw (shakes, level picks, ad fills) comes out the same again.
// Main thread only.
class Random {
 public:
  // Restarts the stream from `seed`.
  static void Seed(uint32_t seed);
  // The seed the stream started from.
  static uint32_t seed();
  // A seed from the system's entropy (a normal run's start).
  static uint32_t FreshSeed();

  static std::mt19937& Engine();
  // A whole number in [lo, hi], both included (lo when hi < lo).
  static int Range(int lo, int hi);
  // A number in [0, 1).
  static float Value();
  // A new seed drawn from the stream, for a service that keeps its own.
  static uint32_t NextSeed();

  // Back to the fixed start seed (tests).
  static void Reset();
};

}  // namespace hs
