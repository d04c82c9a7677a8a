#include "engine/platform/TrustedClock.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/GlobalServices.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/WallClock.h"

namespace hs {
namespace {

struct State {
  std::function<double()> wall, boot;
  std::function<std::string()> bootId;
  bool anchored = false;
  double anchorWall = 0, anchorBoot = 0;
  // The run the anchor belongs to: on a manual clock, the clock object and
  // the last reading (a new scene's clock starts again from zero).
  const void* clockId = nullptr;
  double lastBoot = 0;
  double lastSaved = 0;
  std::string session;
  TrustedClock::Mark adopted;
  TrustedClock::Mark last;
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

// The kernel's id of this boot. A manual clock or a boot clock given by the
// caller starts with each run, so it has no session to continue.
std::string DefaultBootId() {
  State& s = S();
  if (s.boot || CurrentClockId()) return {};
  static const std::string id = [] {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string line;
    std::getline(in, line);
    return line.size() <= 64 ? line : std::string();
  }();
  return id;
}

// Of two marks, the more recent: in one boot session the later boot reading
// (a clock put back leaves a mark with an earlier wall time), else the later
// wall time.
const TrustedClock::Mark& Latest(const TrustedClock::Mark& a, const TrustedClock::Mark& b) {
  if (a.wall <= 0) return b;
  if (b.wall <= 0) return a;
  if (!a.bootId.empty() && a.bootId == b.bootId) return b.boot > a.boot ? b : a;
  return b.wall > a.wall ? b : a;
}

// Up to the last second of year 9999; anything else is not a time this clock
// wrote.
bool IsTime(double d) { return std::isfinite(d) && d > 0 && d <= 253402300799.0; }

double ParseNumber(const std::string& v) {
  char* end = nullptr;
  double d = std::strtod(v.c_str(), &end);
  return end == v.c_str() ? 0 : d;
}

TrustedClock::Mark StoredMark() {
  TrustedClock::Mark m;
  double wall = ParseNumber(PlayerPrefs::GetString(TrustedClock::kPrefKey, "0"));
  if (!IsTime(wall)) return m;
  m.wall = wall;
  std::string boot = PlayerPrefs::GetString(TrustedClock::kBootPrefKey, "");
  size_t space = boot.find(' ');
  if (space != std::string::npos) {
    double b = ParseNumber(boot.substr(0, space));
    if (std::isfinite(b) && b >= 0) {
      m.boot = b;
      m.bootId = boot.substr(space + 1);
    }
  }
  return m;
}

void Store(double wall, double boot) {
  State& s = S();
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.3f", wall);
  PlayerPrefs::SetString(TrustedClock::kPrefKey, buf);
  std::snprintf(buf, sizeof buf, "%.3f ", boot);
  PlayerPrefs::SetString(TrustedClock::kBootPrefKey, buf + s.session);
  PlayerPrefs::Save();
  s.lastSaved = wall;
}

void Anchor(double wall, double boot) {
  State& s = S();
  TrustedClock::Mark stored = StoredMark();
  const TrustedClock::Mark& mark = Latest(stored, s.adopted);
  double trusted = wall;
  if (mark.wall > 0 && !s.session.empty() && mark.bootId == s.session && boot >= mark.boot) {
    // The same boot: the boot clock says how much time has really passed.
    double expected = mark.wall + (boot - mark.boot);
    if (wall > expected + TrustedClock::kTolerance) trusted = expected;
  }
  s.anchorWall = trusted;
  s.anchorBoot = boot;
  s.anchored = true;
  Store(trusted, boot);
}

// The trusted moment now; `keep` writes the stored mark when it has fallen a
// minute behind (the save's copy does not, so a save adds no second write).
double Current(bool keep) {
  State& s = S();
  double boot = s.boot ? s.boot() : DefaultBoot();
  const void* id = s.boot ? nullptr : CurrentClockId();
  if (s.anchored && (id != s.clockId || boot < s.lastBoot)) s.anchored = false;
  if (!s.anchored) {
    s.session = s.bootId ? s.bootId() : DefaultBootId();
    s.clockId = id;
    double wall = s.wall ? s.wall() : DefaultWall();
    Anchor(wall, boot);
  }
  s.lastBoot = boot;
  double now = s.anchorWall + (boot - s.anchorBoot);
  s.last = TrustedClock::Mark{now, boot, s.session};
  if (keep && now - s.lastSaved >= 60) Store(now, boot);
  return now;
}

}  // namespace

DateTime TrustedClock::Now() { return DateTime{Current(true)}; }

TrustedClock::Mark TrustedClock::LastMark() {
  State& s = S();
  if (s.anchored) Current(false);  // as fresh as it can be
  if (s.last.wall > 0) return s.last;
  Mark stored = StoredMark();
  return Latest(stored, s.adopted);
}

void TrustedClock::Adopt(const Mark& mark) {
  if (!IsTime(mark.wall) || !std::isfinite(mark.boot) || mark.boot < 0 || mark.bootId.size() > 64)
    return;
  State& s = S();
  if (&Latest(s.adopted, mark) != &mark) return;
  s.adopted = mark;
  // Anchored already from an older mark: start again from this one.
  if (s.anchored && &Latest(s.last, mark) == &mark) s.anchored = false;
}

std::string TrustedClock::DayStamp(DateTime t) {
  double s = std::isfinite(t.seconds) ? std::clamp(t.seconds, -62135596800.0, 253402300799.0) : 0;
  LocalDateTime local = WallClock::ToLocal(static_cast<int64_t>(std::floor(s)));
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", local.month, local.day, local.year);
  return buf;
}

void TrustedClock::SetSources(std::function<double()> deviceWall, std::function<double()> boot,
                              std::function<std::string()> bootId) {
  S().wall = std::move(deviceWall);
  S().boot = std::move(boot);
  S().bootId = std::move(bootId);
  S().anchored = false;
}

void TrustedClock::Reset() {
  State& s = S();
  s.anchored = false;
  s.lastSaved = 0;
  s.adopted = Mark{};
  s.last = Mark{};
}

HS_REGISTER_RESET(TrustedClock, GlobalServices::kPlatform, [] { TrustedClock::Reset(); })

}  // namespace hs
