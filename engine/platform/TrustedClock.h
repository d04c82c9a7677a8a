#pragma once
#include <functional>
#include <string>

#include "engine/platform/DateTime.h"

namespace hs {

// "Now" that a player cannot wind back by changing the device clock. The wall
// clock is read once per run and anchored to the monotonic boot clock, so
// moving the device clock while the game runs moves nothing. The latest trusted
// moment is kept in the stored preferences: a later run that finds the device
// clock behind it starts from it instead, so setting the clock back across a
// restart gives no earlier day either. Forward jumps across a restart are
// believed (there is no outside time source to check them against).
//
// On a manual clock (tests, --headless) the device clock is DateTime::Now()
// and the boot clock is the scene's manual clock; a new scene is a new run.
class TrustedClock {
 public:
  static constexpr const char* kPrefKey = "TrustedClockLast";

  static DateTime Now();
  // "MM/dd/yyyy" of a moment, in local time.
  static std::string DayStamp(DateTime t);

  // Tests: where the device clock and the boot clock are read from (null puts
  // back the defaults), and forgetting the anchor (a new run).
  static void SetSources(std::function<double()> deviceWall, std::function<double()> boot);
  static void Reset();
};

}  // namespace hs
