/*
 * Converts between Unix time and civil fields, on the system clock or on one held still by three
 * atomics. FromSeconds and ToSeconds do zone-free calendar arithmetic through a day count from
 * 1970-01-01. ToLocal and FromLocal add the zone: the stored offset while fixed is set, the C
 * library's rules otherwise. UtcOffsetAt, LocalMidnight and LocalText build on ToLocal, so they
 * follow the same switch.
 */
#include "engine/platform/WallClock.h"

#include "engine/core/GlobalServices.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace hs {
namespace {
// Read from service worker threads (time stamps) and set by tests on the main
// thread, hence atomics.
std::atomic<bool> fixed{false};
std::atomic<int64_t> fixedMillis{0};
std::atomic<int> fixedOffset{0};

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years run from March here, so the leap day falls last and January and February belong to the
  // year before. 1970-01-01 becomes year 1969, day 306; the sum is 719468, and taking that off
  // gives 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The divisions take out leap days before dividing by 365. On an era's last day, doe 146096,
  // this gives 145999 / 365 = 399; without the final term it would be 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Rounds down where plain division rounds toward zero, so moments before 1970 keep a time of day
// in range: second -1 is day -1 with 86399 left, 23:59:59 on 1969-12-31.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

LocalDateTime FromSeconds(int64_t s) {
  LocalDateTime t;
  int64_t days = FloorDiv(s, 86400);
  int64_t rest = s - days * 86400;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

int64_t ToSeconds(const LocalDateTime& t) {
  // Months carry into years first so that month 13 is next January.
  int64_t months = static_cast<int64_t>(t.year) * 12 + (t.month - 1);
  int64_t y = FloorDiv(months, 12);
  int64_t m = months - y * 12 + 1;
  return (DaysFromCivil(y, m, 1) + (t.day - 1)) * 86400 + int64_t{t.hour} * 3600 +
         int64_t{t.minute} * 60 + t.second;
}
}  // namespace

int64_t WallClock::NowUnixMillis() {
  if (fixed.load(std::memory_order_acquire)) return fixedMillis.load(std::memory_order_acquire);
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t WallClock::NowUnix() { return FloorDiv(NowUnixMillis(), 1000); }

LocalDateTime WallClock::ToLocal(int64_t unixSeconds) {
  if (fixed.load(std::memory_order_acquire))
    return FromSeconds(unixSeconds + fixedOffset.load(std::memory_order_acquire));
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  LocalDateTime l;
  l.year = tm.tm_year + 1900;
  l.month = tm.tm_mon + 1;
  l.day = tm.tm_mday;
  l.hour = tm.tm_hour;
  l.minute = tm.tm_min;
  l.second = tm.tm_sec;
  return l;
}

LocalDateTime WallClock::UtcFields(int64_t unixSeconds) { return FromSeconds(unixSeconds); }

int64_t WallClock::FromUtcFields(const LocalDateTime& utc) { return ToSeconds(utc); }

int WallClock::UtcOffsetAt(int64_t unixSeconds) {
  // Local fields read as if they were UTC differ from the real moment by the offset: 09:00 shown
  // at 08:00 UTC gives 3600.
  return static_cast<int>(ToSeconds(ToLocal(unixSeconds)) - unixSeconds);
}

int64_t WallClock::FromLocal(const LocalDateTime& local) {
  if (fixed.load(std::memory_order_acquire))
    return ToSeconds(local) - fixedOffset.load(std::memory_order_acquire);
  // Normalise the fields ourselves, then let the C library find the zone's
  // offset for that civil time (daylight saving included).
  LocalDateTime n = FromSeconds(ToSeconds(local));
  std::tm tm{};
  tm.tm_year = n.year - 1900;
  tm.tm_mon = n.month - 1;
  tm.tm_mday = n.day;
  tm.tm_hour = n.hour;
  tm.tm_min = n.minute;
  tm.tm_sec = n.second;
  // Makes mktime work out daylight saving itself; the zero left by the initialiser would claim
  // standard time and could shift summer times.
  tm.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&tm));
}

int64_t WallClock::LocalMidnight(int64_t unixSeconds) {
  // Goes through civil fields because a day with a daylight saving change is not 86400 seconds
  // long.
  LocalDateTime l = ToLocal(unixSeconds);
  l.hour = l.minute = l.second = 0;
  return FromLocal(l);
}

std::string WallClock::IsoUtc(int64_t unixMillis) {
  // Flooring keeps the fraction within 0..999: -1 ms is second -1 plus 999.
  int64_t s = FloorDiv(unixMillis, 1000);
  LocalDateTime t = FromSeconds(s);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.year, t.month, t.day,
                t.hour, t.minute, t.second, static_cast<int>(unixMillis - s * 1000));
  return buf;
}

std::string WallClock::LocalText(int64_t unixSeconds) {
  LocalDateTime t = ToLocal(unixSeconds);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute);
  return buf;
}

bool WallClock::IsFixed() { return fixed.load(std::memory_order_acquire); }

void WallClock::UseFixed(int64_t unixSeconds, int utcOffsetSeconds) {
  // The flag goes last: a reader that sees it newly set also sees this moment and offset.
  fixedMillis.store(unixSeconds * 1000, std::memory_order_release);
  fixedOffset.store(utcOffsetSeconds, std::memory_order_release);
  fixed.store(true, std::memory_order_release);
}

void WallClock::Advance(int64_t seconds) {
  fixedMillis.fetch_add(seconds * 1000, std::memory_order_acq_rel);
}

void WallClock::SetFixedMillis(int64_t unixMillis) {
  fixedMillis.store(unixMillis, std::memory_order_release);
  fixed.store(true, std::memory_order_release);
}

// The stored offset stays, and a later SetFixedMillis uses it again.
void WallClock::UseSystem() { fixed.store(false, std::memory_order_release); }

HS_REGISTER_RESET(WallClock, GlobalServices::kPlatform, [] { WallClock::UseSystem(); })

}  // namespace hs
