#pragma once
#include <optional>
#include <string>
#include <vector>

namespace hs {

// The phone's haptic patterns, plus the plain vibration.
enum class HapticPattern {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  Vibrate
};

// One buzz of a pattern, timed from the pattern's start.
struct HapticPulse {
  int atMs = 0;
  int durationMs = 0;
  float strength = 1;  // 0..1
};

// Haptic feedback. Where a rumble device is connected (a game controller, once
// the app has turned devices on) the pattern is played on it; otherwise the
// pattern is written to the log, so a desktop run shows what a phone would feel.
class Haptics {
 public:
  static void Play(HapticPattern pattern);
  // The plain vibration.
  static void Vibrate() { Play(HapticPattern::Vibrate); }

  static const std::vector<HapticPulse>& PatternOf(HapticPattern pattern);
  static const char* Name(HapticPattern pattern);
  // "success: 30 ms at 50%, wait 70 ms, 50 ms at 100%"
  static std::string Describe(HapticPattern pattern);

  // Looks for rumble devices through SDL from now on (off by default, so
  // headless runs never open the joystick layer).
  static void UseDevices(bool use);
  static int rumbleDeviceCount();

  // What has been asked for since the start (or the last ResetHistory).
  static int playCount();
  static std::optional<HapticPattern> lastPattern();
  static void ResetHistory();
};

}  // namespace hs
