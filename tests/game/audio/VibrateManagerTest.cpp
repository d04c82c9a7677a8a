/*
 * Checks when haptic patterns are fired, through the manager's static pulse and through a switch
 * that vibrates when turned on. Playing a pattern raises a global count, remembers the pattern and
 * writes its description to the log, which is what the tests read. The count outlasts a single
 * test, so the fixture resets it first. The last test checks the table of patterns itself.
 */
#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/audio/UIVibrate.h"
#include "game/audio/VibrateManager.h"
#include "tests/game/audio/AudioSwitches.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

class VibrateManagerTest : public test::HeadlessWorld {
 protected:
  VibrateManagerTest() { Haptics::ResetHistory(); }
};

TEST_F(VibrateManagerTest, WinPulseFollowsTheSwitch) {
  VibrateManager::Haptic();  // no manager: nothing
  EXPECT_EQ(Haptics::playCount(), 0);

  auto* m = Create("VibrateManager")->AddComponent<VibrateManager>();
  VibrateManager::Haptic();  // no switch: it fires
  EXPECT_EQ(Haptics::playCount(), 1);
  EXPECT_EQ(Haptics::lastPattern(), HapticPattern::Success);
  // No rumble device here: the pattern is written to the log instead.
  EXPECT_TRUE(
      log().Contains(LogLevel::Info, "[Haptics] success: 30 ms at 50%, wait 70 ms, 50 ms at 100%"));

  m->vibrateToggle = test::MakeSwitch(*this, "Vibrate", false);
  VibrateManager::Haptic();
  // The count stays at 1 because the switch is off. Turning it on below adds no pulse of its own,
  // so the step from 1 to 2 comes from the Haptic call alone.
  EXPECT_EQ(Haptics::playCount(), 1);
  m->vibrateToggle->isOn(true);
  VibrateManager::Haptic();
  EXPECT_EQ(Haptics::playCount(), 2);
}

TEST_F(VibrateManagerTest, TurningVibrationOnIsFelt) {
  UIVibrate* v = test::MakeSwitch<UIVibrate>(*this, "Vibrate", false);
  EXPECT_FALSE(v->isOn());
  Frame();  // before its first frame it starts listening
  v->isOn(true);
  EXPECT_EQ(Haptics::playCount(), 1);
  EXPECT_EQ(Haptics::lastPattern(), HapticPattern::Vibrate);
  EXPECT_TRUE(log().Contains("[Haptics] vibrate: 400 ms at 100%"));
  // It is still a stored toggle.
  EXPECT_EQ(PlayerPrefs::GetInt("Vibrate", -1), 1);
  EXPECT_TRUE(log().Contains("Vibrate True"));
  v->isOn(false);
  // Turning the switch off stores 0 but fires nothing, so the count is still 1.
  EXPECT_EQ(Haptics::playCount(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Vibrate", -1), 0);
}

TEST_F(VibrateManagerTest, EveryPatternHasAShapeAndAName) {
  // The loop takes Vibrate as the last enumerator and the values as running from 0 without gaps. A
  // pattern added after Vibrate would not be visited until this bound is moved.
  for (int i = 0; i <= static_cast<int>(HapticPattern::Vibrate); ++i) {
    auto p = static_cast<HapticPattern>(i);
    ASSERT_FALSE(Haptics::PatternOf(p).empty()) << Haptics::Name(p);
    for (const HapticPulse& pulse : Haptics::PatternOf(p)) {
      EXPECT_GT(pulse.durationMs, 0);
      EXPECT_GT(pulse.strength, 0.f);
      EXPECT_LE(pulse.strength, 1.f);
    }
  }
  EXPECT_EQ(Haptics::Describe(HapticPattern::Vibrate), "vibrate: 400 ms at 100%");
}

}  // namespace
}  // namespace hs
