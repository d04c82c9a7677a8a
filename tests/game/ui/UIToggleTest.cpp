/*
 * Drives one settings switch through its first start, a change, a restart and a run with autosave
 * turned off. MakeSwitch builds the object tree, places the state without notifying, and hands
 * back the component; the tests then flip it and look at the stored pref, the sound log and which
 * of the two looks is active. The stored key is the object's name, so a test picks its key through
 * the name it passes.
 */
#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/ui/UIToggle.h"
#include "tests/game/ui/SoundProbe.h"
#include "tests/game/ui/UiFixture.h"

namespace hs {
namespace {

class UIToggleTest : public test::UiFixture {
 protected:
  // A settings switch as the scene has it: on as placed, two looks.
  UIToggle* MakeSwitch(const std::string& name, bool placedOn = true, bool autoSave = true) {
    test::AddSilentSoundManager(Create("Sound"));
    GameObject* g = Create(name, root->transform());
    g->AddComponent<RectTransform>();
    g->AddComponent<Image>();
    g->AddComponent<Toggle>()->SetIsOnWithoutNotify(placedOn);
    on = Create("On look", g->transform());
    off = Create("Off look", g->transform());
    auto* t = g->AddComponent<UIToggle>();
    t->autoSaveLoad = autoSave;
    t->toggleOn = on;
    t->toggleOff = off;
    // The fields are filled in before this frame, so the switch's first frame already sees its
    // looks and autosave setting.
    Frame();
    return t;
  }
  GameObject* on = nullptr;
  GameObject* off = nullptr;
};

TEST_F(UIToggleTest, AFirstStartKeepsTheSceneStateAndStoresNothing) {
  UIToggle* t = MakeSwitch("Music");
  EXPECT_TRUE(t->isOn());
  EXPECT_TRUE(on->activeSelf());
  EXPECT_FALSE(off->activeSelf());
  EXPECT_FALSE(PlayerPrefs::HasKey("Music"));
  EXPECT_EQ(UIToggle::instance(), t);
}

TEST_F(UIToggleTest, TurningOffIsStoredClickedShownAndSurvivesARestart) {
  UIToggle* t = MakeSwitch("Music");
  std::vector<bool> heard;
  t->OnChangedAction([&](bool v) { heard.push_back(v); });
  t->isOn(false);
  // The fallback of -1 tells a stored 0 from a key that was not written.
  EXPECT_EQ(PlayerPrefs::GetInt("Music", -1), 0);
  EXPECT_EQ(test::PlaysOf(log(), "Button"), 1);
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());
  EXPECT_TRUE(log().Contains("Music False"));
  EXPECT_EQ(heard, (std::vector<bool>{false}));

  // The value is on disk at once: a restart reads it back.
  Restart();
  // SetUp is called by hand because MakeSwitch hangs its objects under root, which has to belong
  // to the new world.
  SetUp();
  t = MakeSwitch("Music", /*placedOn=*/true);
  EXPECT_FALSE(t->isOn());
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());
  // Other switches keep their own keys.
  UIToggle* vib = MakeSwitch("Vibration", true);
  EXPECT_TRUE(vib->isOn());
  EXPECT_EQ(UIToggle::instance(), vib);
}

TEST_F(UIToggleTest, WithoutAutoSaveItClicksAndSwapsLooksButStoresNothing) {
  UIToggle* t = MakeSwitch("Sound", true, /*autoSave=*/false);
  t->isOn(false);
  EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
  EXPECT_EQ(test::PlaysOf(log(), "Button"), 1);
  EXPECT_TRUE(off->activeSelf());
}

}  // namespace
}  // namespace hs
