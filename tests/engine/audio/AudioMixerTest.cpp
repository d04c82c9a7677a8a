/*
 * Checks the mixer alone, with no device and no scene. A test opens a channel, sets its
 * parameters, hands it generated samples and then pulls frames itself, comparing the output buffer
 * and the state that Query reports. Time moves by the frames pulled, so the expected values follow
 * from frame counts and rates.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"

namespace hs {
namespace {

std::shared_ptr<const PcmData> Pcm(int frequency, int channels, std::vector<float> samples) {
  auto p = std::make_shared<PcmData>();
  p->frequency = frequency;
  p->channels = channels;
  p->samples = std::move(samples);
  return p;
}

// What the device thread does: pull frames into a silent buffer.
std::vector<float> Pull(AudioMixer& m, int frames, int channels, int rate) {
  std::vector<float> out(static_cast<size_t>(frames * channels), 0.f);
  m.Mix(out.data(), frames, channels, rate);
  return out;
}

TEST(AudioMixerTest, MixesVolumeOneShotsAndMonoIntoStereo) {
  AudioMixer m;
  auto id = m.Open();
  m.Params(id, 0.5f, 1.f, false);
  m.Play(id, Pcm(100, 1, std::vector<float>(100, 0.4f)), 0);
  // Four interleaved values in stereo are two frames, so this shot ends halfway through the
  // four-frame pull below.
  m.PlayShot(id, Pcm(100, 2, {0.2f, -0.2f, 0.2f, -0.2f}), 1.f);
  auto out = Pull(m, 4, 2, 100);
  // main 0.4 x 0.5 on both sides, plus the stereo one-shot x 0.5
  EXPECT_NEAR(out[0], 0.3f, 1e-5f);
  EXPECT_NEAR(out[1], 0.1f, 1e-5f);
  EXPECT_NEAR(out[6], 0.2f, 1e-5f);  // one-shot over after two frames
  EXPECT_EQ(m.Query(id).shots, 0);
  // Four frames at 100 Hz are 0.04 s of the main clip.
  EXPECT_NEAR(m.Query(id).time, 0.04, 1e-9);
  EXPECT_EQ(m.mixedFrames(), 4u);
}

TEST(AudioMixerTest, PitchAndDeviceRateSetTheSpeed) {
  struct Case {
    float pitch;
    int clipRate, deviceRate;
    double secondsAfter100Frames;
  };
  // Seconds advanced are 100 / deviceRate * pitch, whatever the clip rate: 100 / 2000 gives 0.05,
  // and pitch 2 at 1000 Hz gives 0.2.
  const Case cases[] = {
      {1.f, 1000, 1000, 0.1},  {2.f, 1000, 1000, 0.2}, {0.5f, 1000, 1000, 0.05},
      {1.f, 1000, 2000, 0.05}, {1.f, 2000, 1000, 0.1},
  };
  for (const Case& c : cases) {
    AudioMixer m;
    auto id = m.Open();
    m.Params(id, 1.f, c.pitch, true);
    // clipRate samples make a one-second clip, so even the 0.2 s case stays clear of the loop
    // point.
    m.Play(id, Pcm(c.clipRate, 1, std::vector<float>(static_cast<size_t>(c.clipRate), 0.1f)), 0);
    Pull(m, 100, 1, c.deviceRate);
    EXPECT_NEAR(m.Query(id).time, c.secondsAfter100Frames, 1e-6)
        << "pitch " << c.pitch << " clip " << c.clipRate << " device " << c.deviceRate;
  }
}

TEST(AudioMixerTest, InterpolatesBetweenSamplesAtHalfSpeed) {
  AudioMixer m;
  auto id = m.Open();
  m.Params(id, 1.f, 0.5f, false);
  m.Play(id, Pcm(10, 1, {0.f, 1.f, 0.f, 0.f}), 0);
  // Half speed reads positions 0, 0.5, 1 and 1.5, and the odd ones fall midway between a 0 and a
  // 1.
  auto out = Pull(m, 4, 1, 10);
  EXPECT_NEAR(out[0], 0.f, 1e-6f);
  EXPECT_NEAR(out[1], 0.5f, 1e-6f);
  EXPECT_NEAR(out[2], 1.f, 1e-6f);
  EXPECT_NEAR(out[3], 0.5f, 1e-6f);
}

TEST(AudioMixerTest, PausedAndClosedChannelsAreSilent) {
  AudioMixer m;
  auto a = m.Open(), b = m.Open();
  m.Play(a, Pcm(10, 1, std::vector<float>(10, 0.5f)), 0);
  m.Play(b, Pcm(10, 1, std::vector<float>(10, 0.25f)), 0);
  m.Pause(a, true);
  m.Close(b);
  auto out = Pull(m, 3, 1, 10);
  for (float s : out) EXPECT_EQ(s, 0.f);
  // Pulling frames must not advance a paused channel either.
  EXPECT_NEAR(m.Query(a).time, 0, 1e-9);
  EXPECT_FALSE(m.Query(b).playing);  // a closed channel reads as idle
}

}  // namespace
}  // namespace hs
