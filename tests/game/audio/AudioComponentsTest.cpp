/*
 * Loads a small scene from JSON text and checks that the music, sound and vibration managers come
 * out of it fully wired to their settings switches and audio source. The component types must be
 * registered and the content root set before a scene is loaded, since the loader finds types by
 * name and clips by path. The first test then follows a switch change from the control through the
 * music fade to the stored preference. The others cover a clip that cannot be found and the
 * methods that buttons may call by name.
 */
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Toggle.h"
#include "game/audio/AudioComponents.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundManager.h"
#include "game/audio/UIVibrate.h"
#include "game/audio/VibrateManager.h"
#include "game/ui/UiComponents.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

class AudioComponentsTest : public test::HeadlessWorld {
 protected:
  void SetUp() override {
    Resources::SetRoot(HS_SOURCE_DIR "/content");
    test::UseEngineComponents();
    ComponentRegistry::Instance().Use(&RegisterGameUiComponents);
    ComponentRegistry::Instance().Use(&RegisterGameAudioComponents);
    // The managers keep static state that outlives a test's world, so it is cleared both before
    // and after each test.
    MusicManager::ResetForTests();
    SoundManager::ResetForTests();
  }
  void TearDown() override {
    MusicManager::ResetForTests();
    SoundManager::ResetForTests();
  }
};

// References are written as paths: "Settings/Music" names an object, and "Audio:AudioSource" also
// names the component on it. The source's volume of 0.5 and the manager's maxVolume of 0.6 differ
// on purpose, so the test can tell which one is in force.
constexpr const char* kScene = R"({
  "name": "Game",
  "children": [
    { "name": "Settings", "children": [
      { "name": "Music", "components": [ { "type": "Toggle" }, { "type": "UIToggle" } ] },
      { "name": "Sound", "components": [ { "type": "Toggle" }, { "type": "UIToggle" } ] },
      { "name": "Vibrate", "components": [ { "type": "Toggle" }, { "type": "UIVibrate" } ] } ] },
    { "name": "Audio",
      "components": [
        { "type": "AudioSource", "clip": "tracks/Main", "loop": true, "volume": 0.5 },
        { "type": "MusicManager", "audioSourceReal": "Audio:AudioSource",
          "musicToggle": "Settings/Music", "maxVolume": 0.6, "defaultClip": "tracks/Main" },
        { "type": "SoundManager", "soundToggle": "Settings/Sound", "soundObjTempList": 4,
          "soundIntro": "" },
        { "type": "VibrateManager", "vibrateToggle": "Settings/Vibrate" } ] } ]
})";

TEST_F(AudioComponentsTest, TheManagersComeFromASceneFile) {
  SceneLoader::Errors errors;
  GameObject* root = SceneLoader::LoadText(kScene, "Game.json", scene(), nullptr, &errors);
  ASSERT_TRUE(root) << (errors.empty() ? "" : errors.front());
  // One frame lets the new components start before their wiring is checked.
  Frame();

  MusicManager* music = MusicManager::instance();
  ASSERT_TRUE(music);
  auto* source = music->GetComponent<AudioSource>();
  EXPECT_EQ(MusicManager::AudioSourceReal(), source);
  ASSERT_TRUE(source->clip());
  EXPECT_EQ(source->clip()->name(), "Main");
  EXPECT_TRUE(source->loop());
  EXPECT_FLOAT_EQ(source->volume(), 0.5f);
  EXPECT_FLOAT_EQ(MusicManager::MaxVolume(), 0.6f);
  // A reference resolves to the type of the field that holds it: the object with both a Toggle and
  // a UIToggle gives the music manager the UIToggle, while the sound manager gets the plain
  // Toggle.
  EXPECT_EQ(music->musicToggle.get(), scene().Find("Music")->GetComponent<UIToggle>());
  ASSERT_TRUE(music->defaultClip);

  SoundManager* sound = SoundManager::instance();
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->soundToggle.get(), scene().Find("Sound")->GetComponent<Toggle>());
  // The number 4 in the scene file becomes a list of four sound objects.
  EXPECT_EQ(SoundManager::soundObjList().size(), 4u);
  EXPECT_FALSE(log().Contains("soundToggle NULL"));
  ASSERT_TRUE(VibrateManager::instance());
  EXPECT_EQ(VibrateManager::instance()->vibrateToggle.get(),
            scene().Find("Vibrate")->GetComponent<UIVibrate>());

  // Nothing stored for the switch yet: on, so the start plays and fades up.
  MusicManager::Play({}, 0, true, 0.5f, 0);
  // The step outlasts the fade-up, which ends at the manager's 0.6 and not at the 0.5 the source
  // was loaded with.
  Step(1.f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->volume(), 0.6f);

  // The player turns music off in the settings: it fades out and is stored.
  scene().Find("Music")->GetComponent<Toggle>()->isOn(false);
  Step(0.6f);
  EXPECT_FLOAT_EQ(source->volume(), 0.f);
  EXPECT_FALSE(MusicManager::IsOn());
  // The object's name, Music, is the preference key. The default of -1 tells a missing entry from
  // a stored 0.
  EXPECT_EQ(PlayerPrefs::GetInt("Music", -1), 0);
}

TEST_F(AudioComponentsTest, AMissingClipNamesTheFieldAndTheSound) {
  SceneLoader::Errors errors;
  GameObject* root = SceneLoader::LoadText(
      R"({ "name": "X", "components": [ { "type": "AudioSource", "clip": "Sounds/Nope" } ] })",
      "X.json", scene(), nullptr, &errors);
  // One missing clip fails the whole load: no root comes back, and the single error gives the
  // file, the JSON path of the field and the clip asked for.
  EXPECT_FALSE(root);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("X.json"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("/components/0/clip"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("Sounds/Nope"), std::string::npos) << errors[0];
}

TEST_F(AudioComponentsTest, ButtonsCanBindToTheSoundPlayer) {
  const ComponentType* t = ComponentRegistry::Instance().Find("SoundManager");
  ASSERT_TRUE(t);
  // Buttons name their target method in text, so renaming one of these methods would break the
  // binding without a compile error.
  for (const char* m : {"UIPlay", "ToggleSound", "TestComboSound"})
    EXPECT_TRUE(t->FindMethod(m)) << m;
  const ComponentType* a = ComponentRegistry::Instance().Find("AudioSource");
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->FindMethod("Play"));
}

}  // namespace
}  // namespace hs
