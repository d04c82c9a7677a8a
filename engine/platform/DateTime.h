#pragma once
#include <string>

namespace hs {

// A moment on the local wall clock, in seconds since 1970-01-01 UTC. The game
// uses it where it remembers "when" across pauses (the last ad, the moment the
// app went to the background).
//
// On a manual clock (tests, --headless) "now" follows the active scene's clock
// from a fixed origin, so stepping time moves the wall clock with it. A fixed
// WallClock (tests of dates; headless runs keep it on the frame clock) is
// "now" for both.
struct DateTime {
  double seconds = 0;

  static DateTime Now();
  // The earliest moment there is (year 1): "never".
  static DateTime MinValue() { return DateTime{-62135596800.0}; }
  static DateTime FromCalendar(int year, int month, int day);

  DateTime AddSeconds(double s) const { return DateTime{seconds + s}; }
  // Seconds from `earlier` to this moment.
  double SecondsSince(DateTime earlier) const { return seconds - earlier.seconds; }
  auto operator<=>(const DateTime&) const = default;

  // "YYYY-MM-DD hh:mm:ss" in local time.
  std::string ToString() const;

  // Where the manual clock's zero lies on the wall clock by default.
  static constexpr double kManualOrigin = 1767225600.0;  // 2026-01-01 00:00:00 UTC
  // Moves it (a replay starts on the day its recording did); Reset restores it.
  static void SetManualOrigin(double seconds);
  static double manualOrigin();
  static void Reset();
};

}  // namespace hs
