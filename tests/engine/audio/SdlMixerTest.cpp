#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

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

}  // namespace
}  // namespace hs
