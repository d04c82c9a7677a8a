#include "engine/platform/TrustedClock.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/WallClock.h"

namespace hs {
namespace {

struct State {
  std::function<double()> wall, boot;
  bool anchored = false;
  double anchorWall = 0, anchorBoot = 0;
  // The run the anchor belongs to: on a manual clock, the clock object and
  // the last reading (a new scene's clock starts again from zero).
  const void* clockId = nullptr;
  double lastBoot = 0;
  double lastSaved = 0;
};

State& S() {
  static State s;
  return s;
}

double DefaultWall() { return DateTime::Now().seconds; }

const void* CurrentClockId() {
  Scene* scene = Scene::Active();
  return scene && scene->manualClock() ? static_cast<const void*>(scene->manualClock()) : nullptr;
}

double DefaultBoot() {
  if (Scene* scene = Scene::Active(); scene && scene->manualClock())
    return scene->manualClock()->Now();
  timespec ts{};
  clock_gettime(CLOCK_BOOTTIME, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double StoredLast() {
  std::string v = PlayerPrefs::GetString(TrustedClock::kPrefKey, "0");
  char* end = nullptr;
  double d = std::strtod(v.c_str(), &end);
  // Up to the last second of year 9999; anything else is not a time this
  // clock wrote.
  if (end == v.c_str() || !std::isfinite(d) || d < 0 || d > 253402300799.0) return 0;
  return d;
}

void Store(double t) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.3f", t);
  PlayerPrefs::SetString(TrustedClock::kPrefKey, buf);
  PlayerPrefs::Save();
  S().lastSaved = t;
}

}  // namespace

DateTime TrustedClock::Now() {
  State& s = S();
  double boot = s.boot ? s.boot() : DefaultBoot();
  const void* id = s.boot ? nullptr : CurrentClockId();
  if (s.anchored && (id != s.clockId || boot < s.lastBoot)) s.anchored = false;
  if (!s.anchored) {
    double wall = s.wall ? s.wall() : DefaultWall();
    double last = StoredLast();
    s.anchorWall = wall < last ? last : wall;
    s.anchorBoot = boot;
    s.clockId = id;
    s.anchored = true;
    Store(s.anchorWall);
  }
  s.lastBoot = boot;
  double now = s.anchorWall + (boot - s.anchorBoot);
  // Keep the stored floor close behind without writing the preferences every call.
  if (now - s.lastSaved >= 60) Store(now);
  return DateTime{now};
}

std::string TrustedClock::DayStamp(DateTime t) {
  double s = std::isfinite(t.seconds) ? std::clamp(t.seconds, -62135596800.0, 253402300799.0) : 0;
  LocalDateTime local = WallClock::ToLocal(static_cast<int64_t>(std::floor(s)));
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", local.month, local.day, local.year);
  return buf;
}

void TrustedClock::SetSources(std::function<double()> deviceWall, std::function<double()> boot) {
  S().wall = std::move(deviceWall);
  S().boot = std::move(boot);
  S().anchored = false;
}

void TrustedClock::Reset() {
  S().anchored = false;
  S().lastSaved = 0;
}

}  // namespace hs
