#pragma once
#include <functional>
#include <string>

#include "engine/platform/DateTime.h"

namespace hs {

// "Now" that a player cannot move forward by changing the device clock. The
// wall clock is read once per run and anchored to the boot clock (which counts
// suspended time and which no setting moves), so moving the device clock while
// the game runs moves nothing.
//
// Across runs the last trusted moment is kept as a mark: that moment, the boot
// clock's reading then and the boot session it was read in. A later run in
// the same boot session knows how much time really passed since the mark, so
// a device clock far ahead of that is not believed: the mark plus the elapsed
// time is "now" until the device restarts. A device clock behind the mark is
// believed (a clock that was wrong and has been put right): a day read from a
// clock set back only delays the player's own next day, which its users keep
// in order. After a restart of the device, or where there is no boot session
// to tell (a browser, a manual clock), there is nothing to check the device
// clock against, and it is believed.
//
// The mark lives in the stored preferences and, through LastMark and Adopt,
// in whatever else its user saves (a lost preferences file loses nothing).
//
// On a manual clock (tests, --headless) the device clock is DateTime::Now()
// and the boot clock is the scene's manual clock; a new scene is a new boot.
class TrustedClock {
 public:
  static constexpr const char* kPrefKey = "TrustedClockLast";      // seconds, as before
  static constexpr const char* kBootPrefKey = "TrustedClockBoot";  // "<boot> <session id>"
  // How far the device clock may stray from the boot clock's count before it is
  // taken as moved (network time corrections stay well inside it).
  static constexpr double kTolerance = 600;

  struct Mark {
    double wall = 0;     // seconds since 1970 UTC; 0 = none
    double boot = 0;     // the boot clock then
    std::string bootId;  // the boot session; empty = unknown
  };

  static DateTime Now();
  // "MM/dd/yyyy" of a moment, in local time.
  static std::string DayStamp(DateTime t);

  // The trusted moment now (once anchored; else the stored mark), with its
  // boot reading: to keep with a save.
  static Mark LastMark();
  // A mark kept elsewhere (the save): the later of it and the stored one is
  // what the next anchoring starts from. Marks that are not times are ignored.
  static void Adopt(const Mark& mark);

  // Tests: where the device clock, the boot clock and the boot session are read
  // from (null puts back the defaults), and forgetting the anchor (a new run).
  static void SetSources(std::function<double()> deviceWall, std::function<double()> boot,
                         std::function<std::string()> bootId = nullptr);
  static void Reset();
};

}  // namespace hs
