/*
 * Tells the current moment and converts between seconds since 1970 and local calendar dates. Now
 * asks three sources in order: a fixed wall clock, the active scene's manual clock offset by
 * gManualOrigin, then the system clock.
 */
#include "engine/platform/DateTime.h"

#include "engine/core/GlobalServices.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/Scene.h"
#include "engine/platform/WallClock.h"

namespace hs {

namespace {
double gManualOrigin = DateTime::kManualOrigin;
}

void DateTime::SetManualOrigin(double seconds) { gManualOrigin = seconds; }
double DateTime::manualOrigin() { return gManualOrigin; }
void DateTime::Reset() { gManualOrigin = kManualOrigin; }

DateTime DateTime::Now() {
  // One calendar clock: a fixed wall clock (a test, a headless run) is the
  // time for the ads too.
  if (WallClock::IsFixed())
    return DateTime{static_cast<double>(WallClock::NowUnixMillis()) / 1000.0};
  if (Scene* s = Scene::Active(); s && s->manualClock())
    return DateTime{gManualOrigin + s->manualClock()->Now()};
  using namespace std::chrono;
  return DateTime{duration<double>(system_clock::now().time_since_epoch()).count()};
}

DateTime DateTime::FromCalendar(int year, int month, int day) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  // With -1 mktime works out for itself whether summer time holds on that date; 0 would put a
  // summer midnight one hour off in zones that use it.
  t.tm_isdst = -1;
  return DateTime{static_cast<double>(std::mktime(&t))};
}

std::string DateTime::ToString() const {
  if (seconds <= MinValue().seconds) return "0001-01-01 00:00:00";
  // Rounds down, not towards zero: -0.5 gives -1, the last second of 1969 in UTC, where a plain
  // cast would give 0.
  std::time_t t = static_cast<std::time_t>(std::floor(seconds));
  std::tm local{};
  localtime_r(&t, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
  return buf;
}

HS_REGISTER_RESET(DateTime, GlobalServices::kPlatform, [] { DateTime::Reset(); })

}  // namespace hs
