#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <mutex>

#include "engine/assets/AssetWorker.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SerialWorker.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

class AudioClipTest : public test::HeadlessWorld {
 protected:
  AudioClipTest() { Resources::SetRoot(HS_SOURCE_DIR "/content"); }
};

// A 16-bit PCM WAV file of `frames` frames.
std::vector<uint8_t> Wav(int frequency, int channels, int frames, int16_t value) {
  auto put32 = [](std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto put16 = [](std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
  };
  uint32_t data = static_cast<uint32_t>(frames * channels * 2);
  std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
  put32(b, 36 + data);
  for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<uint8_t>(c));
  put32(b, 16);
  put16(b, 1);
  put16(b, static_cast<uint16_t>(channels));
  put32(b, static_cast<uint32_t>(frequency));
  put32(b, static_cast<uint32_t>(frequency * channels * 2));
  put16(b, static_cast<uint16_t>(channels * 2));
  put16(b, 16);
  for (char c : std::string("data")) b.push_back(static_cast<uint8_t>(c));
  put32(b, data);
  for (int i = 0; i < frames * channels; ++i) put16(b, static_cast<uint16_t>(value));
  return b;
}

// What a device at the clip's own rate receives from `pcm` played from
// `startSeconds` at `pitch`: `frames` frames of stereo.
std::vector<float> Played(std::shared_ptr<const PcmData> pcm, double startSeconds, int frames,
                          float pitch = 1, bool loop = false) {
  AudioMixer m;
  auto id = m.Open();
  m.Params(id, 1.f, pitch, loop);
  m.Play(id, std::move(pcm), startSeconds);
  std::vector<float> out(static_cast<size_t>(frames) * 2, 0.f);
  // In device-sized pulls, as the sound thread asks.
  for (int at = 0; at < frames; at += 1024)
    m.Mix(out.data() + static_cast<size_t>(at) * 2, std::min(1024, frames - at), 2, 44100);
  return out;
}

float Peak(const std::vector<float>& v) {
  float peak = 0;
  for (float s : v) peak = std::max(peak, std::abs(s));
  return peak;
}

TEST_F(AudioClipTest, EveryShippedSoundDecodesWithItsLength) {
  struct Case {
    const char* path;
    float minSeconds, maxSeconds;
  };
  const Case cases[] = {
      {"Sounds/Button", 0.03f, 0.3f},     {"Sounds/sfx_click", 0.03f, 0.3f},
      {"Sounds/sfx_intro", 0.5f, 3.f},    {"Sounds/Answer_Right", 0.2f, 2.f},
      {"Sounds/Answer_Wrong", 0.2f, 2.f}, {"Sounds/Collect", 0.1f, 1.f},
      {"Sounds/Move_Drag", 0.1f, 1.f},    {"Sounds/Victory", 0.5f, 3.f},
      {"Sounds/Clap", 1.f, 5.f},          {"tracks/Main", 8.f, 40.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto clip = AudioClip::Load(c.path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), std::string(c.path).substr(std::string(c.path).find('/') + 1));
    EXPECT_EQ(clip->resourcePath(), c.path);
    EXPECT_GE(clip->length(), c.minSeconds);
    EXPECT_LE(clip->length(), c.maxSeconds);
    EXPECT_EQ(clip->frequency(), 44100);
    // Not silence: the peak of what plays is well above the noise floor.
    float peak = Peak(Played(clip->pcm(), 0, static_cast<int>(clip->samples())));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.f);
  }
}

// The music track streams: it holds its encoded bytes, not minutes of
// samples, and every way of playing it gives what the whole decode gives.
TEST_F(AudioClipTest, ALongTrackStreamsAndPlaysAsTheWholeDecode) {
  auto bytes = Resources::LoadBytes("tracks/Main.ogg");
  ASSERT_TRUE(bytes);
  auto streamed = AudioClip::Decode(*bytes, "Main");
  auto whole = AudioClip::Decode(*bytes, "Main", nullptr, false);
  ASSERT_TRUE(streamed && whole);
  ASSERT_TRUE(streamed->pcm()->streamed());
  EXPECT_FALSE(whole->pcm()->streamed());
  EXPECT_TRUE(streamed->pcm()->samples.empty());
  EXPECT_EQ(streamed->samples(), whole->samples());
  EXPECT_EQ(streamed->channels(), whole->channels());
  EXPECT_FLOAT_EQ(streamed->length(), whole->length());
  // The short sounds are still decoded whole.
  EXPECT_FALSE(AudioClip::Load("Sounds/Clap")->pcm()->streamed());

  const double len = whole->length();
  struct Case {
    const char* what;
    double start;
    int frames;
    float pitch;
    bool loop;
  };
  const Case cases[] = {
      {"from the start", 0, 3 * 44100, 1, false},
      {"from the middle (a seek)", len / 2, 44100, 1, false},
      {"across the loop's seam", len - 0.5, 44100, 1, true},
      {"slowed, as a fade-out plays it", len / 3, 22050, 0.5f, false},
      {"sped up to the end", len - 1.0, 2 * 44100, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto a = Played(streamed->pcm(), c.start, c.frames, c.pitch, c.loop);
    auto b = Played(whole->pcm(), c.start, c.frames, c.pitch, c.loop);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_GT(Peak(b), 0.05f);
    float worst = 0;
    for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
    EXPECT_LT(worst, 1e-4f);
  }
}

TEST_F(AudioClipTest, DecodesWavAndRefusesOtherBytes) {
  std::string err;
  auto clip = AudioClip::Decode(Wav(22050, 2, 2205, 16384), "beep", &err);
  ASSERT_TRUE(clip) << err;
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_EQ(clip->samples(), 2205);
  EXPECT_NEAR(clip->length(), 0.1f, 1e-4f);
  EXPECT_NEAR(clip->pcm()->samples[0], 0.5f, 1e-3f);

  std::vector<uint8_t> junk = {'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'};
  EXPECT_FALSE(AudioClip::Decode(junk, "junk", &err));
  EXPECT_NE(err.find("neither"), std::string::npos);
  std::vector<uint8_t> brokenOgg = {'O', 'g', 'g', 'S', 0, 2, 0, 0};
  EXPECT_FALSE(AudioClip::Decode(brokenOgg, "broken", &err));
  EXPECT_NE(err.find("OGG"), std::string::npos);
}

// A header that declares more data than the file holds must not make the
// reader allocate what it declares (60 bytes claimed 3.7 GB).
TEST_F(AudioClipTest, AWavWhoseChunksRunPastTheEndIsRefused) {
  std::vector<uint8_t> wav = Wav(22050, 1, 8, 100);
  const size_t dataSize = wav.size() - 4 - 16;  // the data chunk's size field
  ASSERT_EQ(std::string(wav.begin() + static_cast<long>(dataSize) - 4,
                        wav.begin() + static_cast<long>(dataSize)),
            "data");
  for (uint32_t declared : {0xDD000010u, 17u}) {
    SCOPED_TRACE(declared);
    std::vector<uint8_t> b = wav;
    for (int i = 0; i < 4; ++i) b[dataSize + i] = static_cast<uint8_t>(declared >> (8 * i));
    std::string err;
    EXPECT_FALSE(AudioClip::Decode(b, "liar", &err));
    EXPECT_NE(err.find("runs past the end of the file"), std::string::npos) << err;
  }
  std::string err;
  EXPECT_TRUE(AudioClip::Decode(wav, "fine", &err)) << err;
}

TEST_F(AudioClipTest, MissingResourceIsNullWithoutNoise) {
  EXPECT_FALSE(AudioClip::Load("Sounds/NoSuchSound"));
  EXPECT_TRUE(log().Entries().empty());
}

TEST_F(AudioClipTest, LoadAllListsAFolderByName) {
  auto clips = AudioClip::LoadAll("Sounds");
  std::vector<std::string> names;
  for (auto& c : clips) names.push_back(c->name());
  for (const char* n : {"Answer_Right", "Answer_Wrong", "Button", "Clap", "Collect", "Move_Drag",
                        "Victory", "sfx_click", "sfx_intro"})
    EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
  EXPECT_TRUE(AudioClip::LoadAll("NoSuchFolder").empty());
}

TEST_F(AudioClipTest, UnloadedDataComesBackFromItsResource) {
  auto clip = AudioClip::Load("Sounds/Button");
  ASSERT_TRUE(clip);
  float length = clip->length();
  auto pcm = clip->pcm();
  clip->UnloadAudioData();
  EXPECT_FALSE(clip->loaded());
  EXPECT_FLOAT_EQ(clip->length(), length);    // still known
  EXPECT_EQ(pcm->frames(), clip->samples());  // a holder keeps its samples
  EXPECT_TRUE(clip->LoadAudioData());
  EXPECT_TRUE(clip->loaded());

  // A clip made in code has nothing to reload from, so it keeps its samples.
  auto made = AudioClip::Create("tone", 1000, 1, std::vector<float>(1000, 0.1f));
  made->UnloadAudioData();
  EXPECT_TRUE(made->loaded());
}

TEST_F(AudioClipTest, LoadAsyncAnswersOnTheMainThreadInALaterFrame) {
  std::shared_ptr<AudioClip> found;
  bool missingAnswered = false, foundAnswered = false;
  AudioClip::LoadAsync("Sounds/Collect", [&](std::shared_ptr<AudioClip> c) {
    found = std::move(c);
    foundAnswered = true;
  });
  AudioClip::LoadAsync("Sounds/Nothing", [&](std::shared_ptr<AudioClip> c) {
    EXPECT_FALSE(c);
    missingAnswered = true;
  });
  EXPECT_FALSE(foundAnswered);
  EXPECT_FALSE(missingAnswered);
  Resources::WaitIdle();
  Frame();
  EXPECT_TRUE(foundAnswered);
  EXPECT_TRUE(missingAnswered);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->name(), "Collect");
}

// Holds the asset worker until opened: what is queued behind it waits. The
// worker's job owns the gate's state with it, as it may still be waking when
// the gate goes.
struct WorkerGate {
  struct State {
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
  };
  WorkerGate() : state(std::make_shared<State>()) {
    AssetWorker().PostUnawaited([s = state] {
      std::unique_lock lock(s->m);
      s->cv.wait(lock, [&] { return s->open; });
    });
  }
  ~WorkerGate() { Open(); }
  void Open() {
    std::lock_guard lock(state->m);
    state->open = true;
    state->cv.notify_all();
  }
  std::shared_ptr<State> state;
};

// A prefetched sound has the samples a plain decode gives, whether the worker
// got to it first or the main thread took it over; waiting for the worker's
// loads does not wait for a prefetch.
TEST_F(AudioClipTest, PrefetchedSamplesAreThePlainDecodes) {
  SerialWorker::UseInline(false);  // a real worker thread to race with
  auto whole = AudioClip::Load("Sounds/sfx_intro");
  ASSERT_TRUE(whole);
  for (bool workerBusy : {true, false}) {
    SCOPED_TRACE(workerBusy ? "the worker is busy" : "the worker is free");
    auto clip = AudioClip::Load("Sounds/sfx_intro", /*decodeNow=*/false);
    ASSERT_TRUE(clip);
    ASSERT_FALSE(clip->loaded());
    {
      WorkerGate gate;
      if (!workerBusy) gate.Open();
      clip->PrefetchAudioData();
      Resources::WaitIdle();  // returns with the prefetch still queued behind the gate
      ASSERT_TRUE(clip->LoadAudioData());
    }
    EXPECT_EQ(clip->pcm()->samples, whole->pcm()->samples);
    EXPECT_EQ(clip->pcm()->frequency, whole->pcm()->frequency);
  }
  // An unloaded clip prefetches again; a loaded one has nothing to do.
  auto clip = AudioClip::Load("Sounds/Button", /*decodeNow=*/false);
  clip->PrefetchAudioData();
  clip->UnloadAudioData();
  clip->PrefetchAudioData();
  ASSERT_TRUE(clip->LoadAudioData());
  clip->PrefetchAudioData();
  EXPECT_TRUE(clip->loaded());
  EXPECT_TRUE(log().Entries().empty());
}

}  // namespace
// A headless run hears nothing: its sounds are not decoded, yet they play
// for as long as they last, as they would through a device.
TEST_F(AudioClipTest, WithoutADeviceASoundPlaysForItsLengthUndecoded) {
  auto whole = AudioClip::Load("Sounds/sfx_intro");
  ASSERT_TRUE(whole);
  struct Decoding {
    Decoding() { AudioClip::DecodeWithoutDevice(false); }
    ~Decoding() { AudioClip::DecodeWithoutDevice(true); }
  } headless;
  auto clip = AudioClip::Load("Sounds/sfx_intro", /*decodeNow=*/false);
  ASSERT_TRUE(clip);
  clip->PrefetchAudioData();
  Resources::WaitIdle();
  EXPECT_FALSE(clip->loaded()) << "nothing is decoded ahead";
  auto* source = Create("speaker")->AddComponent<AudioSource>();
  source->clip(clip);
  source->Play();
  ASSERT_TRUE(clip->loaded());
  EXPECT_TRUE(clip->pcm()->samples.empty());
  EXPECT_EQ(clip->pcm()->frames(), whole->samples());
  EXPECT_FLOAT_EQ(clip->length(), whole->length());
  const int frames = static_cast<int>(whole->length() * 60);
  Frames(frames - 2);
  EXPECT_TRUE(source->isPlaying());
  Frames(4);
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace hs
