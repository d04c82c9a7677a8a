/*
 * Measures real time on the monotonic clock, counted from the construction of each RealClock, so
 * Now() starts near zero.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace hs {
namespace {
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

RealClock::RealClock() : origin_(SteadySeconds()) {}
double RealClock::Now() const { return SteadySeconds() - origin_; }

}  // namespace hs
