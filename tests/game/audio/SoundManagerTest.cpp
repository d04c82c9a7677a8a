/*
 * Plays sounds through the manager's static calls in a headless scene and judges the result by
 * what can be seen from outside: one-shots sounding on the pooled players, "TempAudio - " children
 * under the manager, the battle channel and the log. Make builds the scene in the order the
 * manager needs, with its settings in place before it becomes active, and runs one frame so that
 * startup work is done. Tests then play by clip name and step time forward to let players finish.
 * The manager's state is static, so it has to be cleared around each test and between cases inside
 * one.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundManager.h"
#include "tests/game/audio/AudioSwitches.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

// The tag ends in a space and the message brings its own, hence the two spaces after the bracket.
// The text is matched as written, line break included.
const char* const kMissingText =
    "[SoundManager]  There is no sound file with the name [Nope] in any of the Resources "
    "folders.\n Check that the spelling of the fileName (without the extension) is correct or if "
    "the file exists in under a Resources folder";

class SoundManagerTest : public test::HeadlessWorld {
 protected:
  SoundManagerTest() {
    // Both managers are reset before and after a test: here against state left by an earlier one,
    // in the destructor so that no static still points at objects of this scene.
    SoundManager::ResetForTests();
    MusicManager::ResetForTests();
    // HS_SOURCE_DIR has to be a string literal, since it is joined to the suffix at compile time.
    // The clips are the game's own content, so the names and counts expected below follow that
    // folder.
    Resources::SetRoot(HS_SOURCE_DIR "/content");
  }
  ~SoundManagerTest() override {
    SoundManager::ResetForTests();
    MusicManager::ResetForTests();
  }

  // The manager, its sound switch and (when asked) the music player with its
  // switch; the switches' states are stored under their objects' names.
  SoundManager* Make(bool preload = true, bool soundOn = true, bool withSwitch = true,
                     bool musicOn = true) {
    UIToggle* musicSwitch = test::MakeSwitch(*this, "Music", musicOn);
    UIToggle* soundSwitch = withSwitch ? test::MakeSwitch(*this, "Sound", soundOn) : nullptr;
    GameObject* music = Create("MusicManager");
    music->AddComponent<AudioSource>();
    // The music manager takes the UIToggle itself, while the sound manager further down takes the
    // toggle inside it.
    music->AddComponent<MusicManager>()->musicToggle = musicSwitch;
    GameObject* go = Create("SoundManager");
    go->SetActive(false);  // settings first, as a scene file sets them
    auto* m = go->AddComponent<SoundManager>();
    m->loadAllSoundsAtStart = preload;
    // Without a switch the field keeps its default, which is the case that logs the "soundToggle
    // NULL" warning.
    if (soundSwitch) m->soundToggle = soundSwitch->toggle;
    go->SetActive(true);
    // Preloading, pool building and the intro belong to this frame, so a test can check them as
    // soon as Make returns.
    Frame();  // Start
    return m;
  }

  // Walks the pool in its own order and takes the clip name from each player still sounding. The
  // result is therefore in pool order, and temporary players do not appear in it.
  static std::vector<std::string> OneShotsHeard() {
    std::vector<std::string> out;
    for (auto& o : SoundManager::soundObjList())
      if (o.audioSource && o.audioSource->isPlaying())
        out.push_back(o.audioSource->lastOneShot()->name());
    return out;
  }
  // Counts the manager's direct children by name, sounding or not, so the number drops when a
  // player object leaves the manager rather than when it falls silent. Without a manager the count
  // is 0.
  int TempPlayers(const std::string& clip) {
    int n = 0;
    if (auto* m = SoundManager::instance())
      for (Transform* c : m->transform()->children())
        n += c->gameObject()->name() == "TempAudio - " + clip;
    return n;
  }
};

TEST_F(SoundManagerTest, StartPreloadsTheFolderBuildsThePoolAndPlaysTheIntro) {
  SoundManager* m = Make();
  EXPECT_EQ(SoundManager::instance(), m);
  EXPECT_EQ(SoundManager::TAG(), "[SoundManager] ");
  // These nine names are the whole folder. The tests further down that expect 9 clips rely on the
  // same content, so adding a file there changes those numbers too.
  for (const char* n : {"Button", "sfx_click", "sfx_intro", "Answer_Right", "Answer_Wrong",
                        "Collect", "Move_Drag", "Victory", "Clap"})
    EXPECT_TRUE(SoundManager::allSounds().count(n)) << n;
  ASSERT_EQ(SoundManager::soundObjList().size(), 10u);
  for (auto& o : SoundManager::soundObjList()) {
    EXPECT_EQ(o.gameObject->name(), "SoundObj");
    EXPECT_EQ(o.gameObject->transform()->parent(), m->transform());
  }
  // Exactly one player sounds after startup, so the intro is played once and goes through the
  // pool.
  EXPECT_EQ(OneShotsHeard(), std::vector<std::string>{"sfx_intro"});
  EXPECT_FALSE(log().Contains("soundToggle NULL"));
}

TEST_F(SoundManagerTest, IntroFollowsBothSwitches) {
  struct Case {
    bool soundOn, withSwitch, musicOn, intro;
  };
  const Case cases[] = {
      {true, true, true, true},
      {true, true, false, false},  // music off: no intro even with sound on
      {false, true, true, false},
      {true, false, true, true},  // no sound switch: sounds always play
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "sound " << c.soundOn << " switch " << c.withSwitch << " music " << c.musicOn);
    // Each case needs a new scene and empty statics, and the log is cleared so that a warning from
    // an earlier case cannot count for this one.
    Restart();
    SoundManager::ResetForTests();
    log().Clear();
    Make(true, c.soundOn, c.withSwitch, c.musicOn);
    EXPECT_EQ(OneShotsHeard().size(), c.intro ? 1u : 0u);
    // The warning must appear exactly when the switch is left out, so this checks its absence in
    // the other cases as well.
    EXPECT_EQ(log().Contains(LogLevel::Warning, "[SoundManager]  soundToggle NULL"), !c.withSwitch);
  }
}

// With preloading off, a play that got as far as looking up its name would load "Collect" into the
// table or log the missing text for "Nope". An empty table and a quiet log show that the switch is
// checked before the lookup.
TEST_F(SoundManagerTest, SoundOffSilencesEvenNamesNotLoaded) {
  Make(false, false);
  SoundManager::Play("Collect");
  SoundManager::Play("Nope");
  SoundManager::PlayBattle("Clap");
  EXPECT_TRUE(SoundManager::allSounds().empty());
  EXPECT_EQ(TempPlayers("Collect"), 0);
  EXPECT_EQ(TempPlayers("Clap"), 0);
  EXPECT_FALSE(log().Contains("There is no sound file"));
}

TEST_F(SoundManagerTest, ANameNotPreloadedIsLoadedOnFirstUseAndCached) {
  Make(false, true, true, false);  // no preload (so no pool), no intro
  ASSERT_TRUE(SoundManager::allSounds().empty());
  SoundManager::Play("Button");
  ASSERT_EQ(SoundManager::allSounds().count("Button"), 1u);
  auto clip = SoundManager::allSounds()["Button"];
  // With no pool to draw from, even the first play needs a temporary player.
  EXPECT_EQ(TempPlayers("Button"), 1);
  SoundManager::Play("Button");
  // The same clip and a table of one entry show that the second play used the cached sound. The
  // player is not reused: two plays leave two temporary players.
  EXPECT_EQ(SoundManager::allSounds()["Button"], clip);
  EXPECT_EQ(SoundManager::allSounds().size(), 1u);
  EXPECT_EQ(TempPlayers("Button"), 2);
}

TEST_F(SoundManagerTest, AMissingSoundIsAWarningAndPlaysNothing) {
  Make();
  SoundManager::Play("Nope");
  EXPECT_TRUE(log().Contains(LogLevel::Warning, kMissingText));
  SoundManager::Play("");
  // The one message counted here is from "Nope"; an empty name is passed over without a warning. A
  // failed lookup leaves no entry in the table either.
  EXPECT_EQ(log().Count("There is no sound file"), 1);
  EXPECT_FALSE(SoundManager::allSounds().count("Nope"));
}

TEST_F(SoundManagerTest, EffectsUseFreePooledPlayersFirst) {
  Make(true, true, true, false);  // music off: no intro
  SoundManager::Play("Button");
  SoundManager::Play("Collect");
  // "Collect" lands on the second player because the first is still busy with "Button", so pool
  // order equals play order here.
  EXPECT_EQ(OneShotsHeard(), (std::vector<std::string>{"Button", "Collect"}));
  EXPECT_EQ(TempPlayers("Button"), 0);
  // A one-shot does not take the player's clip.
  EXPECT_FALSE(SoundManager::soundObjList()[0].audioSource->clip());
  // One second is longer than both clips, so their players are free again afterwards.
  Step(1.f);
  EXPECT_TRUE(OneShotsHeard().empty());
}

TEST_F(SoundManagerTest, WhenEveryPooledPlayerIsBusyATemporaryPlayerTakesOver) {
  Make(true, true, true, false);
  auto clap = SoundManager::allSounds()["Clap"];
  // Occupies all ten players directly, past the manager's own choice of player, so that the next
  // Play finds none free.
  for (auto& o : SoundManager::soundObjList()) o.audioSource->PlayOneShot(clap);
  SoundManager::Play("Button");
  ASSERT_EQ(TempPlayers("Button"), 1);
  // The battle channel is refused at that moment.
  SoundManager::PlayBattle("Victory");
  // A battle sound needs a free pooled player as its permit although it does not play on it. With
  // none free, no object is made and the channel stays unset.
  EXPECT_EQ(TempPlayers("Victory"), 0);
  EXPECT_FALSE(SoundManager::currentBattle());
  // The temporary player lasts as long as its clip.
  float length = SoundManager::allSounds()["Button"]->length();
  // The wait is taken from the clip itself, so the test holds for a file of another length. The
  // small margin carries the step past the clip's end.
  Step(length + 0.05f);
  EXPECT_EQ(TempPlayers("Button"), 0);
}

TEST_F(SoundManagerTest, BattleChannelPlaysOnItsOwnPlayerAndStops) {
  Make(true, true, true, false);
  SoundManager::PlayBattle("Clap");
  ASSERT_EQ(TempPlayers("Clap"), 1);
  AudioSource* battle = SoundManager::currentBattle();
  ASSERT_TRUE(battle);
  EXPECT_EQ(battle->gameObject()->name(), "TempAudio - Clap");
  EXPECT_EQ(battle->clip()->name(), "Clap");
  EXPECT_TRUE(battle->isPlaying());
  EXPECT_TRUE(OneShotsHeard().empty());  // the free pooled player only let it through
  SoundManager::StopBattle();
  EXPECT_FALSE(battle->isPlaying());

  // A second battle sound replaces the remembered one without stopping the first.
  SoundManager::PlayBattle("Clap");
  // Kept by hand, because the manager forgets this player as soon as the next battle sound starts.
  AudioSource* first = SoundManager::currentBattle();
  SoundManager::PlayBattle("Victory");
  EXPECT_TRUE(first->isPlaying());
  EXPECT_EQ(SoundManager::currentBattle()->clip()->name(), "Victory");

  // The handler of the switch turning off stops the battle channel.
  SoundManager::instance()->ToggleSound(false);
  // The handler reaches the remembered player, "Victory". The replaced "Clap" is no longer tracked
  // and plays on to its end.
  EXPECT_FALSE(SoundManager::currentBattle()->isPlaying());
  EXPECT_TRUE(first->isPlaying());
  // Three seconds outlast both clips. Their players are then gone, and the channel reads as null
  // instead of pointing at a destroyed source.
  Step(3.f);
  EXPECT_EQ(TempPlayers("Clap"), 0);
  EXPECT_FALSE(SoundManager::currentBattle());
}

TEST_F(SoundManagerTest, TurningSoundOnClicksAndOffStopsTheBattleChannel) {
  SoundManager* m = Make(true, false, true, true);
  EXPECT_TRUE(OneShotsHeard().empty());
  m->soundToggle->isOn(true);
  // The switch's own click, then the sound player's.
  EXPECT_EQ(OneShotsHeard(), (std::vector<std::string>{"Button", "sfx_click"}));
  // The fallback of -1 tells a value that was never stored from a stored 0.
  EXPECT_EQ(PlayerPrefs::GetInt("Sound", -1), 1);

  SoundManager::PlayBattle("Clap");
  ASSERT_TRUE(SoundManager::currentBattle());
  m->soundToggle->isOn(false);
  EXPECT_FALSE(SoundManager::currentBattle()->isPlaying());
}

TEST_F(SoundManagerTest, PlayTempCanPlaceThePlayer) {
  Make(true, true, true, false);
  auto clip = SoundManager::allSounds()["Collect"];
  SoundManager::PlayTemp(clip, true, Vec3(1, 2, 0));
  // With a free pool, PlayTemp moves the first pooled player to the given place. PlayClipAt,
  // called next, makes a temporary player even though other pooled ones are free.
  EXPECT_EQ(SoundManager::soundObjList()[0].gameObject->transform()->position(), Vec3(1, 2, 0));
  SoundManager::PlayClipAt(clip, true, Vec3(3, 4, 0));
  ASSERT_EQ(TempPlayers("Collect"), 1);
}

TEST_F(SoundManagerTest, AFolderWithoutSoundsIsAnError) {
  Make(false, true, true, false);
  SoundManager::LoadAllSounds("Nope");
  EXPECT_TRUE(log().Contains(LogLevel::Error, "[LoadAllSounds] Nope is not correct!?"));
  EXPECT_TRUE(SoundManager::allSounds().empty());
  SoundManager::LoadAllSounds();  // empty: the manager's folder
  // The failed load above left the table empty but does not block a later one, which brings in all
  // nine clips.
  EXPECT_EQ(SoundManager::allSounds().size(), 9u);
}

TEST_F(SoundManagerTest, ComboPlaysEveryLoadedSound) {
  SoundManager* m = Make(true, true, true, false);
  m->TestComboSound();
  // Nine clips fit in the pool of ten, so each can be heard on a pooled player. This count could
  // not go past ten if the folder grew.
  EXPECT_EQ(OneShotsHeard().size(), 9u);
}

TEST_F(SoundManagerTest, WithoutAManagerNothingPlays) {
  EXPECT_EQ(SoundManager::TAG(), "");
  SoundManager::Play("Button");
  SoundManager::PlayBattle("Clap");
  SoundManager::StopBattle();
  EXPECT_TRUE(SoundManager::allSounds().empty());
  // An empty log shows that the calls return quietly without a manager, with no warning or error.
  EXPECT_TRUE(log().Entries().empty());
}

}  // namespace
}  // namespace hs
