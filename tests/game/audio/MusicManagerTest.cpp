/*
 * Drives the music manager through its static calls and watches the one audio source it controls:
 * its volume, pitch, position and whether it plays. A start is silent at first and counts as begun
 * once the playback position has moved; then the callback runs and, with the music switch on, the
 * volume fades up. Waits and fades share one tween id, so a later call can replace what an earlier
 * one left running. Time moves only when a test steps frames, so the tests step just past a limit
 * to see its effect.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/audio/MusicManager.h"
#include "tests/game/audio/AudioSwitches.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

// Builds a mono clip at 1000 samples a second, so the default 2 s are 2000 samples. The constant
// 0.1 does not matter; what counts are the name and the length.
std::shared_ptr<AudioClip> Track(const char* name, float seconds = 2.f) {
  return AudioClip::Create(name, 1000, 1,
                           std::vector<float>(static_cast<size_t>(seconds * 1000), 0.1f));
}

class MusicManagerTest : public test::HeadlessWorld {
 protected:
  MusicManagerTest() {
    // The manager's state is static, so it is cleared here before a new one registers and again in
    // the destructor.
    MusicManager::ResetForTests();
    Resources::SetRoot(HS_SOURCE_DIR "/content");
    // The switch is stored as on, so each test begins with music allowed unless it says otherwise.
    toggle = test::MakeSwitch(*this, "Music", true);
    GameObject* go = Create("MusicManager");
    source = go->AddComponent<AudioSource>();
    music = go->AddComponent<MusicManager>();
    // The switch is wired by hand here, as the scene file does in the game, and before the first
    // frame runs.
    music->musicToggle = toggle;
    Frame();
  }
  ~MusicManagerTest() override { MusicManager::ResetForTests(); }

  // Sets the switch without anyone hearing of it (as a restored state is).
  void SetMusic(bool on) { toggle->toggle->SetIsOnWithoutNotify(on); }
  // Flips the switch as the player would.
  void Switch(bool on) { toggle->isOn(on); }
  // Starts the track and lets the start finish (silent start, fade up).
  void StartPlaying() {
    source->clip(Track("Main"));
    MusicManager::Play({}, 0, true, 0.5f, 0);
    // One second covers both the wait for playback to begin and the fade up to the full 0.75.
    Step(1.f);
    ASSERT_TRUE(source->isPlaying());
    ASSERT_FLOAT_EQ(source->volume(), 0.75f);
  }

  UIToggle* toggle;
  AudioSource* source;
  MusicManager* music;
};

TEST_F(MusicManagerTest, FindsItsSourceAndReportsTheSwitch) {
  EXPECT_EQ(MusicManager::instance(), music);
  EXPECT_EQ(MusicManager::AudioSourceReal(), source);
  // No test sets a maximum, so 0.75 is the manager's own default and the full volume expected
  // throughout.
  EXPECT_FLOAT_EQ(MusicManager::MaxVolume(), 0.75f);
  EXPECT_TRUE(MusicManager::IsOn());
  SetMusic(false);
  EXPECT_FALSE(MusicManager::IsOn());
  music->musicToggle = nullptr;
  EXPECT_TRUE(MusicManager::IsOn());  // no switch: on

  // A second manager gives way to the first.
  GameObject* other = Create("Other");
  // The source alone is harmless. It is the second manager that removes itself as it is added,
  // with no frame needed, and leaves the first in charge.
  other->AddComponent<AudioSource>();
  other->AddComponent<MusicManager>();
  EXPECT_EQ(MusicManager::instance(), music);
  EXPECT_FALSE(other->GetComponent<MusicManager>());
}

TEST_F(MusicManagerTest, PlayStartsSilentAndFadesUpOncePlaybackHasBegun) {
  source->clip(Track("Main"));
  // An odd pitch is set beforehand to show that a start puts it back to 1.
  source->pitch(2.f);
  int calls = 0;
  bool result = false;
  MusicManager::Play([&](bool ok) { ++calls, result = ok; }, 0, true, 0.5f, 0);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->loop());
  EXPECT_FLOAT_EQ(source->volume(), 0.f);
  EXPECT_FLOAT_EQ(source->pitch(), 1.f);
  EXPECT_EQ(calls, 0);  // the position has not moved yet
  // Two frames are enough for the position to move, which is what triggers the callback with true.
  Frames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(result);
  // The callback has run and the fade-up has taken its place as the one tween under the shared id.
  EXPECT_EQ(tween::Manager()->CountId(MusicManager::kTweenId), 1);
  Step(0.6f);
  EXPECT_FLOAT_EQ(source->volume(), 0.75f);
}

TEST_F(MusicManagerTest, PlayWithMusicOffWaitsForTheSwitch) {
  SetMusic(false);
  source->clip(Track("Main"));
  int calls = 0;
  MusicManager::Play([&](bool) { ++calls; }, 0, true, 0.5f, 0);
  // Six seconds go past the 5 s limit for a failed start. No callback and no log line show that
  // the request is held and not counted as failed.
  Step(6.f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(log().Contains("Play Music failed!"));

  // Switched on later in the session, the music the game asked for starts.
  Switch(true);
  // Flipping the switch is enough: the held request starts with its loop setting and fades up
  // without a second Play.
  Step(1.f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->loop());
  EXPECT_FLOAT_EQ(source->volume(), 0.75f);
}

TEST_F(MusicManagerTest, ADelayedStartDiesWithAStopOrALaterPlay) {
  source->clip(Track("Main"));
  int delayed = 0;
  // The second argument is the start position and the last one the delay, so this would begin at
  // 0.5 s into the track after 1 s.
  MusicManager::Play([&](bool) { ++delayed; }, 0.5f, true, 0.5f, 1.f);
  MusicManager::Stop();
  Step(1.5f);
  EXPECT_FALSE(source->isPlaying()) << "stopped before it started";
  EXPECT_EQ(delayed, 0);

  MusicManager::Play([&](bool) { ++delayed; }, 0.5f, true, 0.5f, 1.f);
  int now = 0;
  MusicManager::Play([&](bool) { ++now; }, 0, true, 0.5f, 0);
  // The step runs past the 1 s delay of the replaced play, so a leftover of it would have raised
  // `delayed`.
  Step(1.5f);
  EXPECT_EQ(now, 1);
  EXPECT_EQ(delayed, 0) << "the later play replaced it";
  EXPECT_LT(source->time(), 1.6f) << "and nothing moved the position to 0.5 s later";
}

TEST_F(MusicManagerTest, DelayedPlayIgnoresTheSwitchAndStartsWhereAsked) {
  SetMusic(false);
  source->clip(Track("Main"));
  bool result = false;
  MusicManager::Play([&](bool ok) { result = ok; }, 0.5f, true, 0.5f, 1.f);
  // The delay itself is a tween under the shared id, which is how Stop or a later Play can cancel
  // it.
  EXPECT_EQ(tween::Manager()->CountId(MusicManager::kTweenId), 1);
  Step(0.9f);
  EXPECT_FALSE(source->isPlaying());
  Step(0.2f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_GE(source->time(), 0.5f);
  EXPECT_TRUE(result);
  Step(1.f);
  // The start is reported as a success although nothing is heard: a delayed play begins with the
  // switch off, but the volume stays at 0.
  EXPECT_FLOAT_EQ(source->volume(), 0.f);  // no fade-up while the switch is off
}

TEST_F(MusicManagerTest, StartThatNeverPlaysFailsAfterFiveSeconds) {
  // No clip: the source never starts.
  int calls = 0;
  // The flag starts as true, so the false seen later must come from the callback.
  bool result = true;
  MusicManager::Play([&](bool ok) { ++calls, result = ok; }, 0, true, 0.5f, 0);
  Step(4.9f);
  EXPECT_EQ(calls, 0);
  // Together the steps make 5.1 s, so the failure comes between 4.9 s and 5.1 s and is reported
  // once.
  Step(0.2f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(result);
  EXPECT_TRUE(log().Contains("Play Music failed!"));
  EXPECT_FLOAT_EQ(source->volume(), 0.f);
}

TEST_F(MusicManagerTest, StartWhosePositionNeverPassesTheLatencyFails) {
  // A start counts only when the position has passed the latency. A 2 s loop jumps back to 0
  // before it reaches 3, so the condition cannot be met.
  MusicManager::latency(3.f);  // past the end of a 2-second loop
  source->clip(Track("Main", 2.f));
  int calls = 0;
  bool result = true;
  MusicManager::Play([&](bool ok) { ++calls, result = ok; }, 0, true, 0.5f, 0);
  Step(4.9f);
  EXPECT_EQ(calls, 0);
  Step(0.2f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(result);
  // This failure has its own log text, unlike that of a source that does not play. The source here
  // goes on playing, at volume 0.
  EXPECT_TRUE(log().Contains("Play Music -> wait latency failed!"));
  EXPECT_FALSE(log().Contains("Play Music failed!"));
  EXPECT_FLOAT_EQ(source->volume(), 0.f);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(MusicManagerTest, ASecondPlayReplacesTheFirstWait) {
  int first = 0, second = 0;
  MusicManager::Play([&](bool) { ++first; }, 0, true, 0.5f, 0);  // no clip yet
  source->clip(Track("Main"));
  MusicManager::Play([&](bool) { ++second; }, 0, true, 0.5f, 0);
  // The first wait would have failed by now if it were still alive, so its count of 0 shows that
  // it was dropped without being told.
  Step(6.f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(MusicManagerTest, UnPauseFadesFromZeroToFullOverOneSecond) {
  StartPlaying();
  MusicManager::Pause();
  EXPECT_FALSE(source->isPlaying());
  // The volume is set to 0 at once, so the resumed music does not burst in at full level before
  // the fade.
  MusicManager::UnPause(1.f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->volume(), 0.f);
  Step(0.5f);
  EXPECT_GT(source->volume(), 0.f);
  EXPECT_LT(source->volume(), 0.75f);
  Step(0.55f);
  EXPECT_FLOAT_EQ(source->volume(), 0.75f);

  // The same at a level start when the music was already playing.
  MusicManager::UnPause(1.f);
  // Even music already at full volume drops to 0 and fades in again, so a call while it plays is
  // heard as a dip.
  EXPECT_FLOAT_EQ(source->volume(), 0.f);
  Step(1.05f);
  EXPECT_FLOAT_EQ(source->volume(), 0.75f);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(MusicManagerTest, SwitchOffThenOnWithinHalfASecondFadesInFromWhereItGot) {
  StartPlaying();
  Switch(false);
  // A quarter of a second is about halfway through the fade-out, which leaves the volume between 0
  // and 0.75.
  Step(0.25f);
  float reached = source->volume();
  EXPECT_GT(reached, 0.f);
  EXPECT_LT(reached, 0.75f);
  Switch(true);
  EXPECT_FLOAT_EQ(source->volume(), reached);  // no jump
  Frame();
  EXPECT_GE(source->volume(), reached);
  // The way back starts from the volume reached and is short: it is at full after one more frame
  // and 0.15 s.
  Step(0.15f);
  EXPECT_FLOAT_EQ(source->volume(), 0.75f);
  // This goes past the moment when the first fade-out would have ended, so one still running would
  // pull the volume down.
  Step(0.5f);  // the fade-out is gone for good
  EXPECT_FLOAT_EQ(source->volume(), 0.75f);
  EXPECT_TRUE(source->isPlaying());

  // Off for good: the source keeps playing, silent.
  Switch(false);
  Step(0.6f);
  EXPECT_FLOAT_EQ(source->volume(), 0.f);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(MusicManagerTest, StopWithPitchFlagSlowsDownAsItFadesThenResets) {
  StartPlaying();
  int done = 0;
  // The pitch is given the same value as the volume on the way down, so the track slows as it gets
  // quieter. At the end the source stops and both values go back to normal, ready for the next
  // start.
  MusicManager::Stop([&] { ++done; }, true, 1.f);
  Step(0.5f);
  EXPECT_LT(source->volume(), 0.75f);
  EXPECT_GT(source->volume(), 0.f);
  EXPECT_FLOAT_EQ(source->pitch(), source->volume());
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(done, 0);
  Step(0.55f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->pitch(), 1.f);
  EXPECT_FLOAT_EQ(source->volume(), 0.75f);
}

TEST_F(MusicManagerTest, StopWithoutFadeOrWhenSilentIsAtOnce) {
  struct Case {
    float fade, volume;
    bool playing;
  };
  // Each case has one reason to skip the fade: no duration, nothing audible, or nothing playing.
  // The callback then runs inside Stop, with no frame in between. The last case relies on the one
  // before it having stopped the shared source.
  for (Case c : {Case{0.f, 0.75f, true}, Case{1.f, 0.f, true}, Case{1.f, 0.75f, false}}) {
    SCOPED_TRACE(testing::Message() << "fade " << c.fade << " volume " << c.volume);
    source->clip(Track("Main"));
    if (c.playing) source->Play();
    source->volume(c.volume);
    int done = 0;
    MusicManager::Stop([&] { ++done; }, false, c.fade);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(tween::Manager()->CountId(MusicManager::kTweenId), 0);
  }
}

TEST_F(MusicManagerTest, FadeInOnlyWithTheSwitchOnAndFadeOutKeepsPlaying) {
  StartPlaying();
  int outDone = 0, inDone = 0;
  // Unlike Stop, fading out leaves the source playing at volume 0, so the position moves on and
  // FadeIn can bring it back later in the track.
  MusicManager::FadeOut([&] { ++outDone; }, 0.2f);
  Step(0.3f);
  EXPECT_EQ(outDone, 1);
  EXPECT_FLOAT_EQ(source->volume(), 0.f);
  EXPECT_TRUE(source->isPlaying());

  SetMusic(false);
  // With the switch off the call is dropped: the volume stays at 0 and the callback does not run,
  // even after the 0.2 s have passed. Code that waits for the callback must not count on it.
  MusicManager::FadeIn([&] { ++inDone; }, 0.5f, 0.2f);
  Step(0.3f);
  EXPECT_EQ(inDone, 0);
  EXPECT_FLOAT_EQ(source->volume(), 0.f);
  SetMusic(true);
  // The volume asked for, 0.5, is the end of the fade, not the manager's maximum.
  MusicManager::FadeIn([&] { ++inDone; }, 0.5f, 0.2f);
  Step(0.3f);
  EXPECT_EQ(inDone, 1);
  EXPECT_FLOAT_EQ(source->volume(), 0.5f);
}

TEST_F(MusicManagerTest, SetPitchWithoutDurationCallsNothing) {
  StartPlaying();
  int done = 0, steps = 0;
  // With a duration of 0 the pitch changes at once, and neither the end callback nor the step
  // callback is used, now or later.
  MusicManager::SetPitch(
      0.5f, 0.f, [&] { ++done; }, [&](float) { ++steps; });
  EXPECT_FLOAT_EQ(source->pitch(), 0.5f);
  Step(1.f);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(steps, 0);
}

TEST_F(MusicManagerTest, SetPitchRunsOnRealTimeAndStepsWithTheVolume) {
  StartPlaying();
  int done = 0, steps = 0;
  float lastStep = -1;
  // Time scale is global, so it is put back to 1 after the step.
  Time::timeScale(0.f);  // a paused game still changes pitch
  MusicManager::SetPitch(
      1.5f, 0.5f, [&] { ++done; }, [&](float v) { ++steps, lastStep = v; });
  Step(0.6f);
  Time::timeScale(1.f);
  EXPECT_EQ(done, 1);
  EXPECT_GT(steps, 10);
  // The step callback is handed the volume, 0.75, and not the pitch, which is at 1.5 by then.
  EXPECT_FLOAT_EQ(lastStep, 0.75f);
  EXPECT_FLOAT_EQ(source->pitch(), 1.5f);

  // With the switch off the steps are not reported.
  SetMusic(false);
  steps = 0;
  // The switch silences just the reports; the pitch itself still moves to 1.
  MusicManager::SetPitch(1.f, 0.2f, {}, [&](float) { ++steps; });
  Step(0.3f);
  EXPECT_EQ(steps, 0);
  EXPECT_FLOAT_EQ(source->pitch(), 1.f);
}

TEST_F(MusicManagerTest, InitWithTheSameNameDoesNotRestart) {
  std::vector<std::string> changes;
  MusicManager::AddOnClipChanged([&](const std::string& n) { changes.push_back(n); });
  // Four seconds of track keep the position from wrapping to 0 during the 1.5 s step, so it can be
  // compared later.
  auto main = Track("Main", 4.f);
  bool first = false;
  MusicManager::Init([&](bool ok) { first = ok; }, main, true);
  EXPECT_EQ(MusicManager::AudioClip(), main);
  EXPECT_EQ(source->clip(), main);
  Step(1.5f);
  EXPECT_TRUE(first);
  float t = source->time();
  EXPECT_GT(t, 1.f);

  int again = 0;
  // This is a different clip object with the same name. Tracks are compared by name, so the old
  // object stays current, its position and volume are untouched and the callback answers true at
  // once.
  MusicManager::Init([&](bool ok) { again += ok; }, Track("Main", 4.f), true);
  EXPECT_EQ(again, 1);
  EXPECT_EQ(MusicManager::AudioClip(), main);  // the same name keeps the track
  EXPECT_FLOAT_EQ(source->time(), t);
  EXPECT_FLOAT_EQ(source->volume(), 0.75f);
  // The listener hears of the first change only, since the same name again is no change.
  EXPECT_EQ(changes, std::vector<std::string>{"Main"});

  // A stopped track of that name is started again when asked to play.
  source->Stop();
  bool restarted = false;
  // The same name skips the restart only while the track is playing. Here it was stopped, so a
  // true auto-play flag starts it again.
  MusicManager::Init([&](bool ok) { restarted = ok; }, main, true);
  Step(0.1f);
  EXPECT_TRUE(restarted);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(MusicManagerTest, InitWithAnotherTrackFadesTheOldOneOutFirst) {
  std::vector<std::string> changes;
  MusicManager::AddOnClipChanged([&](const std::string& n) { changes.push_back(n); });
  auto main = Track("Main");
  MusicManager::Init({}, main, true);
  Step(1.f);
  auto other = Track("Other");
  int done = 0;
  MusicManager::Init([&](bool ok) { done += ok; }, other, true);
  // The old track is still being faded out. Swapping at once would cut it off, so the new one
  // becomes current only when the fade is done.
  EXPECT_EQ(MusicManager::AudioClip(), main);  // until the old one has faded
  Step(0.3f);
  EXPECT_EQ(MusicManager::AudioClip(), other);
  EXPECT_EQ(source->clip(), other);
  // The swap comes before the callback, which still waits for the new track's playback to begin.
  Step(0.1f);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(changes, (std::vector<std::string>{"Main", "Other"}));

  // Without auto-play the new track is only made current.
  int quiet = 0;
  // The callback still reports true, but here it means that the track is current, not that it can
  // be heard.
  MusicManager::Init([&](bool ok) { quiet += ok; }, Track("Third"), false);
  Step(0.3f);
  EXPECT_EQ(quiet, 1);
  EXPECT_EQ(MusicManager::AudioClip()->name(), "Third");
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(MusicManagerTest, LoadFindsTracksByName) {
  std::shared_ptr<AudioClip> got;
  FileStatus status = FileStatus::Fail;
  int calls = 0;
  auto done = [&](std::shared_ptr<AudioClip> c, FileStatus s) {
    got = std::move(c), status = s, ++calls;
  };
  // Load is a routine and needs a live component to run it.
  music->StartRoutine(MusicManager::Load(done, "Main"));
  // WaitIdle lets the background load finish and Frame lets the routine pick up the result. The
  // limit of 120 frames turns a load that never answers into a failed check instead of a hang.
  for (int i = 0; i < 120 && calls == 0; ++i) {
    Resources::WaitIdle();
    Frame();
  }
  ASSERT_EQ(calls, 1);
  EXPECT_EQ(status, FileStatus::Success);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->name(), "Main");
  EXPECT_EQ(MusicManager::AudioClip(), got);
  // Loading by name also makes the track current and starts it, with no separate Play.
  EXPECT_TRUE(source->isPlaying());

  // The current track by name answers at once.
  music->StartRoutine(MusicManager::Load(done, "Main"));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(got, MusicManager::AudioClip());

  // A missing track reports the loader's status; the current one stays.
  music->StartRoutine(MusicManager::Load(done, "NoSuchTrack"));
  for (int i = 0; i < 120 && calls == 2; ++i) {
    Resources::WaitIdle();
    Frame();
  }
  ASSERT_EQ(calls, 3);
  EXPECT_EQ(status, FileStatus::NotFound);
  EXPECT_FALSE(got);
  EXPECT_EQ(MusicManager::AudioClip()->name(), "Main");
}

TEST_F(MusicManagerTest, LoadWithoutANamePlaysTheDefaultClip) {
  music->defaultClip = Track("Default");
  // An empty name selects the manager's default clip, and an empty callback is accepted.
  music->StartRoutine(MusicManager::Load({}, ""));
  Step(0.2f);
  EXPECT_EQ(MusicManager::AudioClip(), music->defaultClip);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(MusicManagerTest, DoPlayLoadsAResourceAndMakesItCurrent) {
  bool result = false;
  // DoPlay takes a resource path with its folder, while Load above takes a bare track name. The
  // clip's own name is the last part of the path.
  music->StartRoutine(MusicManager::DoPlay("Sounds/Victory", true, [&](bool ok) { result = ok; }));
  for (int i = 0; i < 120 && !result; ++i) {
    Resources::WaitIdle();
    Frame();
  }
  EXPECT_TRUE(result);
  EXPECT_EQ(MusicManager::AudioClip()->name(), "Victory");
  // Nothing arrives: nothing more happens.
  int calls = 0;
  // A resource that is not there ends the routine without a callback, not even one with false, so
  // a caller gets no word of the failure.
  music->StartRoutine(MusicManager::DoPlay("Sounds/None", true, [&](bool) { ++calls; }));
  Resources::WaitIdle();
  Frames(3);
  EXPECT_EQ(calls, 0);
}

TEST_F(MusicManagerTest, WithoutAManagerEverythingIsQuiet) {
  Destroy(music->gameObject());
  // The frame lets the removal take effect. From here on the static calls find no manager and fall
  // back to fixed answers: on, full volume 1, not playing.
  Frame();
  EXPECT_FALSE(MusicManager::instance());
  EXPECT_TRUE(MusicManager::IsOn());
  EXPECT_FLOAT_EQ(MusicManager::MaxVolume(), 1.f);
  EXPECT_FALSE(MusicManager::IsPlaying());
  int calls = 0;
  MusicManager::Play([&](bool) { ++calls; });
  MusicManager::Stop([&] { ++calls; }, true, 1.f);
  MusicManager::Init([&](bool) { ++calls; }, Track("Main"), true);
  MusicManager::UnPause(1.f);
  // Six seconds also cover the 5 s limit, so not even a late failure is reported. Without a
  // manager the callbacks are dropped, and nothing may depend on them.
  Step(6.f);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace hs
