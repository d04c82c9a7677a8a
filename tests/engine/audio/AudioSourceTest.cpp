/*
 * Exercises the audio source component without a sound device: the null backend advances playback
 * with the world's frames. A test gives the fixture's source a generated clip, starts it, steps
 * the world by a known time and reads the position back. Playback begins counting on the frame
 * after the one it started in, which is why Frame comes before Step where an exact position is
 * checked. Other tests cover clamping, copying, tweens, and how the source gives up its mixer
 * channel.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTweens.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

// A clip of `seconds` at 1 kHz mono (the rate is low so tests stay small).
std::shared_ptr<AudioClip> Tone(const char* name, float seconds) {
  // One sample per millisecond, so 0.2 s becomes 200 samples.
  return AudioClip::Create(name, 1000, 1,
                           std::vector<float>(static_cast<size_t>(seconds * 1000), 0.25f));
}

// Gives each test a fresh world with one active object that carries the source under test.
class AudioSourceTest : public test::HeadlessWorld {
 protected:
  AudioSourceTest() { source = Create("Speaker")->AddComponent<AudioSource>(); }
  AudioSource* source;
};

TEST_F(AudioSourceTest, HeadlessPlaybackFollowsTheFrameClock) {
  ASSERT_EQ(AudioSystem::backend(), AudioBackend::Null);
  source->clip(Tone("a", 1.f));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Frame();  // the frame it started in does not count
  EXPECT_FLOAT_EQ(source->time(), 0.f);
  Step(0.5f);
  EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
  // Game time scale does not slow sound down.
  Time::timeScale(0.f);
  // The clip still gains the full 0.25 s while game time stands still.
  Step(0.25f);
  Time::timeScale(1.f);
  EXPECT_NEAR(source->time(), 0.75f, 1e-3f);
  // 0.75 + 0.3 passes the 1 s end, so a clip that does not loop stops and its position returns to
  // 0.
  Step(0.3f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.f);
}

TEST_F(AudioSourceTest, LoopPitchPauseAndStop) {
  source->clip(Tone("a", 1.f));
  source->loop(true);
  source->pitch(2.f);
  source->Play();
  Frame();
  Step(0.75f);  // 1.5 s of clip at double speed: wrapped once
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5f, 1e-3f);

  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isPaused());
  Step(1.f);
  EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  // Pitch still applies after the pause: 0.1 s at double speed adds 0.2 s, from 0.5 to 0.7.
  Step(0.1f);
  EXPECT_NEAR(source->time(), 0.7f, 1e-3f);

  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.f);
  source->UnPause();  // nothing was paused
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, TimeWrittenBeforePlayIsWhereItStarts) {
  source->clip(Tone("a", 2.f));
  // The position is held while nothing plays, reads back at once, and is used up by the next Play.
  source->time(1.5f);
  EXPECT_NEAR(source->time(), 1.5f, 1e-3f);
  source->Play();
  Frame();
  Step(0.25f);
  EXPECT_NEAR(source->time(), 1.75f, 1e-3f);
  // A later Play without a new position starts over.
  source->Play();
  EXPECT_FLOAT_EQ(source->time(), 0.f);
}

TEST_F(AudioSourceTest, OneShotsCountAsPlayingUntilTheyEnd) {
  auto shot = Tone("shot", 0.2f);
  source->PlayOneShot(shot);
  source->PlayOneShot(shot, 0.5f);
  EXPECT_EQ(source->oneShotCount(), 2);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->clip());  // a one-shot does not become the clip
  Frame();
  // 0.25 s outlasts the 0.2 s shots, so both have ended.
  Step(0.25f);
  EXPECT_EQ(source->oneShotCount(), 0);
  EXPECT_FALSE(source->isPlaying());

  source->PlayOneShot(shot);
  // Stop ends running one-shots as well as the main clip.
  source->Stop();
  EXPECT_EQ(source->oneShotCount(), 0);
}

TEST_F(AudioSourceTest, InactiveSourceRefusesToPlay) {
  source->clip(Tone("a", 1.f));
  source->gameObject()->SetActive(false);
  source->Play();
  source->PlayOneShot(Tone("b", 1.f));
  EXPECT_FALSE(source->isPlaying());
  // Play and PlayOneShot each log the refusal, hence two.
  EXPECT_EQ(log().Count("cannot play a disabled audio source"), 2);
  source->PlayOneShot(nullptr);
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "PlayOneShot was called with no clip"));
}

TEST_F(AudioSourceTest, DeactivatingStopsAndDestroyingFreesTheChannel) {
  source->clip(Tone("a", 1.f));
  source->Play();
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  // Counted after deactivation, so the drop by one below comes from the destruction and not from
  // the stop.
  size_t before = AudioSystem::mixer().channelCount();
  Destroy(source->gameObject());
  // Destroy takes effect at the end of a frame, so the channel is still open until this runs.
  Frame();
  EXPECT_EQ(AudioSystem::mixer().channelCount(), before - 1);
}

TEST_F(AudioSourceTest, CopiesTakeSettingsNotPlayback) {
  source->clip(Tone("a", 1.f));
  source->volume(0.4f);
  source->loop(true);
  source->Play();
  GameObject* copy = scene().Instantiate(source->gameObject());
  auto* other = copy->GetComponent<AudioSource>();
  ASSERT_TRUE(other);
  EXPECT_FLOAT_EQ(other->volume(), 0.4f);
  EXPECT_TRUE(other->loop());
  EXPECT_EQ(other->clip(), source->clip());
  EXPECT_FALSE(other->isPlaying());
  // Stopping the copy must leave the original playing, which holds only if the two do not share a
  // channel.
  other->Stop();
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndPitchAreClamped) {
  source->volume(1.5f);
  EXPECT_FLOAT_EQ(source->volume(), 1.f);
  source->volume(-1.f);
  EXPECT_FLOAT_EQ(source->volume(), 0.f);
  // Pitch is kept within 0 to 3, so a negative value becomes 0 and does not play backwards.
  source->pitch(-2.f);
  EXPECT_FLOAT_EQ(source->pitch(), 0.f);
  source->pitch(5.f);
  EXPECT_FLOAT_EQ(source->pitch(), 3.f);
}

TEST_F(AudioSourceTest, FadeAndPitchTweensTargetTheSource) {
  source->volume(1.f);
  // Linear easing makes the halfway values easy to work out: volume 1 to 0 gives 0.5, pitch 1 to
  // 0.5 gives 0.75.
  tween::Fade(source, 0.f, 1.f).SetEase(Ease::Linear);
  tween::Pitch(source, 0.5f, 1.f).SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_NEAR(source->volume(), 0.5f, 0.02f);
  EXPECT_NEAR(source->pitch(), 0.75f, 0.02f);
  // Kill returns how many tweens it ended on this target, here the fade and the pitch.
  EXPECT_EQ(tween::Kill(source), 2);
  // A surviving fade would have brought the volume to 0 by now.
  Step(1.f);
  EXPECT_NEAR(source->volume(), 0.5f, 0.02f);

  tween::Fade(source, 1.f, 0.2f);
  Step(0.3f);
  EXPECT_FLOAT_EQ(source->volume(), 1.f);
  // A null target yields a tween handle that tests false.
  EXPECT_FALSE(tween::Fade(nullptr, 1.f, 1.f));
}

}  // namespace
}  // namespace hs
