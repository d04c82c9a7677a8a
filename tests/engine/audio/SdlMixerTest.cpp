#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

// Real sound through SDL2_mixer on SDL's dummy driver (no sound card needed):
// the device thread pulls the mix on its own, in real time.
class SdlMixerTest : public test::HeadlessWorld {
 protected:
  SdlMixerTest() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Resources::SetRoot(HS_SOURCE_DIR "/content");
  }
  ~SdlMixerTest() override { AudioSystem::UseNull(); }

  // Waits for the device thread, up to a generous limit; not a timed test.
  template <class F>
  static bool WaitFor(F done) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      std::this_thread::yield();
    }
    return true;
  }
};

TEST_F(SdlMixerTest, PlaysARealClipAndPlaybackAdvances) {
  std::string err;
  ASSERT_TRUE(AudioSystem::UseSdlMixer(&err)) << err;
  EXPECT_EQ(AudioSystem::backend(), AudioBackend::SdlMixer);
  EXPECT_EQ(AudioSystem::deviceDriver(), "dummy");
  EXPECT_GT(AudioSystem::deviceFrequency(), 0);

  auto* source = Create("Speaker")->AddComponent<AudioSource>();
  source->clip(AudioClip::Load("Sounds/Victory"));
  ASSERT_TRUE(source->clip());
  uint64_t mixedBefore = AudioSystem::mixedFrames();
  source->Play();
  ASSERT_TRUE(WaitFor([&] { return source->time() > 0.05f; }))
      << "the device did not move playback on";
  EXPECT_TRUE(source->isPlaying());
  EXPECT_GT(AudioSystem::mixedFrames(), mixedBefore);
  // Frames do not move a device's playback: only the device does.
  float t = source->time();
  source->Pause();
  Frames(5);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), t);

  // One-shots end by themselves on the device too.
  source->Stop();
  source->PlayOneShot(AudioClip::Load("Sounds/Button"));
  EXPECT_EQ(source->oneShotCount(), 1);
  ASSERT_TRUE(WaitFor([&] { return source->oneShotCount() == 0; }));

  AudioSystem::UseNull();
  EXPECT_EQ(AudioSystem::backend(), AudioBackend::Null);
}

// SDL's disk driver writes the device's output to a file: what a speaker would
// have received. The clip must come out at its own level times the volume.
TEST_F(SdlMixerTest, WhatReachesTheDeviceIsTheClipAtItsVolume) {
  test::TempDir dir;
  std::string file = dir.File("out.raw");
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  std::string err;
  bool opened = AudioSystem::UseSdlMixer(&err);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(opened) << err;
  int channels = AudioSystem::deviceChannels();

  auto clip = AudioClip::Load("Sounds/Answer_Right");
  ASSERT_TRUE(clip);
  float clipPeak = 0;
  for (float v : clip->pcm()->samples) clipPeak = std::max(clipPeak, std::abs(v));
  auto* source = Create("Speaker")->AddComponent<AudioSource>();
  source->clip(clip);
  source->volume(0.5f);
  source->Play();
  ASSERT_TRUE(WaitFor([&] { return !source->isPlaying(); }));
  AudioSystem::UseNull();  // flushes and closes the file

  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> out(bytes.size() / sizeof(float));
  std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
  ASSERT_GT(out.size(),
            static_cast<size_t>(clip->length() * 0.9f * AudioSystem::deviceFrequency()));
  float peak = 0;
  for (float v : out) peak = std::max(peak, std::abs(v));
  EXPECT_NEAR(peak, clipPeak * 0.5f, clipPeak * 0.05f);
  EXPECT_GT(channels, 0);
}

}  // namespace
}  // namespace hs
