#pragma once
#include <cstdint>
#include <string>

namespace hs {

// A civil date and time of day in the device's time zone.
struct LocalDateTime {
  int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
  int hour = 0, minute = 0, second = 0;
};

// Calendar time for the services that need it (analytics time stamps, reminder
// fire times). The frame clock knows nothing of dates; this one does. Tests fix
// it to a moment and a time-zone offset and move it, so date rules are checked
// without waiting for midnight.
class WallClock {
 public:
  // Seconds since 1970-01-01 00:00 UTC.
  static int64_t NowUnix();
  // Milliseconds since 1970-01-01 00:00 UTC.
  static int64_t NowUnixMillis();
  static LocalDateTime ToLocal(int64_t unixSeconds);
  // Fields may overflow (day 32, hour 30): they carry into the next unit.
  static int64_t FromLocal(const LocalDateTime& local);
  // The zone's offset from UTC at `unixSeconds`, in seconds east.
  static int UtcOffsetAt(int64_t unixSeconds);
  // The civil date and time of a moment on UTC's calendar (no zone), and back;
  // fields may overflow as in FromLocal.
  static LocalDateTime UtcFields(int64_t unixSeconds);
  static int64_t FromUtcFields(const LocalDateTime& utc);
  // 00:00 local time of the day holding `unixSeconds`.
  static int64_t LocalMidnight(int64_t unixSeconds);

  // "2026-12-25T08:00:00.000Z".
  static std::string IsoUtc(int64_t unixMillis);
  // "2026-12-25 08:00" in local time.
  static std::string LocalText(int64_t unixSeconds);

  // Tests: a fixed moment in a zone `utcOffsetSeconds` east of UTC (no
  // daylight saving). The clock stands still until moved.
  static void UseFixed(int64_t unixSeconds, int utcOffsetSeconds = 0);
  static void Advance(int64_t seconds);
  // Fixes the clock to a moment in milliseconds, keeping the zone (a headless
  // run keeps it on its frame clock).
  static void SetFixedMillis(int64_t unixMillis);
  // Back to the system clock and time zone.
  static void UseSystem();
  static bool IsFixed();
};

}  // namespace hs
