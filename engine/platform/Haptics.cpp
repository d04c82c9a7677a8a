/*
 * Turns a named haptic pattern into timed pulses and sends them to the connected rumble devices
 * through SDL, or logs a description when there are none. Play records the request, rescans the
 * devices, sends the pulses that start at 0 and leaves the later ones to delayed calls. The open
 * joysticks, the on/off switch and the play history share one static state, with no lock around
 * it.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace hs {
namespace {
struct State {
  bool useDevices = false;
  bool sdlStarted = false;
  std::vector<SDL_Joystick*> rumblers;
  int plays = 0;
  std::optional<HapticPattern> last;
};
State& S() {
  static State s;
  return s;
}

// Opens every joystick that can rumble; keeps those already open.
void ScanDevices() {
  State& s = S();
  if (!s.useDevices) return;
  if (!s.sdlStarted) {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
      Log::Warning(std::string("[Haptics] no joystick support: ") + SDL_GetError());
      // Switched off after a failed start, so later plays neither retry nor repeat the warning
      // until UseDevices(true) is called again.
      s.useDevices = false;
      return;
    }
    s.sdlStarted = true;
  }
  // Joysticks that were unplugged are closed and dropped first, so Rumble does not address them
  // and the list counts connected devices.
  std::erase_if(s.rumblers, [](SDL_Joystick* j) {
    if (SDL_JoystickGetAttached(j)) return false;
    SDL_JoystickClose(j);
    return true;
  });
  for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i) {
    // The index i shifts as devices come and go, while the instance ID stays with one connection,
    // so the ID decides whether a joystick is already open.
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
    bool open = std::any_of(s.rumblers.begin(), s.rumblers.end(),
                            [&](SDL_Joystick* j) { return SDL_JoystickInstanceID(j) == id; });
    if (open) continue;
    SDL_Joystick* j = SDL_JoystickOpen(i);
    if (!j) continue;
    if (SDL_JoystickHasRumble(j))
      s.rumblers.push_back(j);
    else
      SDL_JoystickClose(j);
  }
}

// Drives the low and high frequency motors equally. The strength is clamped before scaling, as a
// value above 1 would not fit 16 bits; 0.5 becomes 32767.
void Rumble(const HapticPulse& p) {
  auto level = static_cast<Uint16>(std::clamp(p.strength, 0.f, 1.f) * 0xFFFF);
  for (SDL_Joystick* j : S().rumblers)
    SDL_JoystickRumble(j, level, level, static_cast<Uint32>(p.durationMs));
}
}  // namespace

const std::vector<HapticPulse>& Haptics::PatternOf(HapticPattern p) {
  // Close to the phones' own: short taps for impacts, a rising double tap for
  // success, a falling one for warning, three hard taps for failure.
  static const std::vector<HapticPulse> selection{{0, 10, 0.4f}};
  static const std::vector<HapticPulse> success{{0, 30, 0.5f}, {100, 50, 1.f}};
  static const std::vector<HapticPulse> warning{{0, 50, 1.f}, {150, 30, 0.5f}};
  static const std::vector<HapticPulse> failure{{0, 40, 1.f}, {100, 40, 1.f}, {200, 60, 1.f}};
  static const std::vector<HapticPulse> light{{0, 20, 0.3f}};
  static const std::vector<HapticPulse> medium{{0, 30, 0.6f}};
  static const std::vector<HapticPulse> heavy{{0, 40, 1.f}};
  static const std::vector<HapticPulse> rigid{{0, 15, 1.f}};
  static const std::vector<HapticPulse> soft{{0, 60, 0.4f}};
  static const std::vector<HapticPulse> vibrate{{0, 400, 1.f}};
  switch (p) {
    case HapticPattern::Selection:
      return selection;
    case HapticPattern::Success:
      return success;
    case HapticPattern::Warning:
      return warning;
    case HapticPattern::Failure:
      return failure;
    case HapticPattern::LightImpact:
      return light;
    case HapticPattern::MediumImpact:
      return medium;
    case HapticPattern::HeavyImpact:
      return heavy;
    case HapticPattern::RigidImpact:
      return rigid;
    case HapticPattern::SoftImpact:
      return soft;
    case HapticPattern::Vibrate:
      break;
  }
  // Reached by Vibrate and by a value outside the enum, so the reference returned is to a static
  // list in either case.
  return vibrate;
}

const char* Haptics::Name(HapticPattern p) {
  switch (p) {
    case HapticPattern::Selection:
      return "selection";
    case HapticPattern::Success:
      return "success";
    case HapticPattern::Warning:
      return "warning";
    case HapticPattern::Failure:
      return "failure";
    case HapticPattern::LightImpact:
      return "light impact";
    case HapticPattern::MediumImpact:
      return "medium impact";
    case HapticPattern::HeavyImpact:
      return "heavy impact";
    case HapticPattern::RigidImpact:
      return "rigid impact";
    case HapticPattern::SoftImpact:
      return "soft impact";
    case HapticPattern::Vibrate:
      break;
  }
  return "vibrate";
}

std::string Haptics::Describe(HapticPattern p) {
  std::string out = std::string(Name(p)) + ":";
  int end = 0;
  bool first = true;
  for (const HapticPulse& pulse : PatternOf(p)) {
    if (!first) out += ",";
    // Pulses are timed from the pattern's start, but the text gives the gap since the last one
    // ended: in success the second starts at 100 and the first ends at 30, so "wait 70 ms".
    if (pulse.atMs > end) out += " wait " + std::to_string(pulse.atMs - end) + " ms,";
    out += " " + std::to_string(pulse.durationMs) + " ms at " +
           std::to_string(static_cast<int>(pulse.strength * 100 + 0.5f)) + "%";
    end = pulse.atMs + pulse.durationMs;
    first = false;
  }
  return out;
}

void Haptics::Play(HapticPattern pattern) {
  State& s = S();
  ++s.plays;
  s.last = pattern;
  ScanDevices();
  if (s.rumblers.empty()) {
    Log::Info("[Haptics] " + Describe(pattern));
    return;
  }
  // Later pulses wait on real time so a paused game still feels the whole pattern.
  for (const HapticPulse& p : PatternOf(pattern)) {
    // The pulse is captured by value, but Rumble reads the device list when it fires: after
    // UseDevices(false) the remaining pulses find an empty list and do nothing.
    if (p.atMs == 0)
      Rumble(p);
    else
      tween::DelayedCall(
          p.atMs / 1000.f, [p] { Rumble(p); }, true);
  }
}

// Turning devices on opens nothing yet; the next Play or rumbleDeviceCount scans for them. Turning
// them off closes the joysticks before the subsystem they belong to.
void Haptics::UseDevices(bool use) {
  State& s = S();
  s.useDevices = use;
  if (use) return;
  for (SDL_Joystick* j : s.rumblers) SDL_JoystickClose(j);
  s.rumblers.clear();
  // SDL counts the starts of a subsystem, so it is quit only if ScanDevices started it.
  if (s.sdlStarted) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  s.sdlStarted = false;
}

int Haptics::rumbleDeviceCount() {
  ScanDevices();
  return static_cast<int>(S().rumblers.size());
}

int Haptics::playCount() { return S().plays; }
std::optional<HapticPattern> Haptics::lastPattern() { return S().last; }
void Haptics::ResetHistory() {
  S().plays = 0;
  S().last.reset();
}

}  // namespace hs
