#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace hs {

class OggStream;

// Sound for the mixer: interleaved float samples in [-1, 1], or for a long
// track its OGG bytes, decoded a window at a time by each voice that plays it
// (streamed). Shared, never changed after making, so the device thread can
// keep reading one that its clip has already let go of.
struct PcmData {
  std::vector<float> samples;
  int frequency = 44100;
  int channels = 1;
  std::shared_ptr<const std::vector<uint8_t>> ogg;  // set when streamed
  int64_t streamFrames = 0;

  bool streamed() const { return ogg != nullptr; }
  int64_t frames() const {
    if (streamed()) return streamFrames;
    return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0;
  }
};

// Every audio source is one channel here: a main voice (its clip, which may
// loop) and any number of one-shots. Both backends drive the same mixer: the
// sound device pulls samples through Mix() on its own thread, the headless
// backend moves positions on with Advance() each frame. So "is playing",
// position, pitch and looping mean the same on both.
class AudioMixer {
 public:
  using Id = uint32_t;

  struct State {
    bool playing = false;  // the main voice is running (not paused, not ended)
    bool paused = false;
    double time = 0;  // main voice position, seconds
    int shots = 0;    // one-shots still sounding
  };

  Id Open();
  void Close(Id id);

  // Starts the main voice at `startSeconds` (clamped into the clip).
  void Play(Id id, std::shared_ptr<const PcmData> pcm, double startSeconds);
  // Puts a clip on the main voice at `startSeconds` without starting it.
  void Cue(Id id, std::shared_ptr<const PcmData> pcm, double startSeconds);
  void PlayShot(Id id, std::shared_ptr<const PcmData> pcm, float volumeScale);
  // Stops the main voice and every one-shot.
  void Stop(Id id);
  void Pause(Id id, bool paused);
  void Params(Id id, float volume, float pitch, bool loop);
  // Moves the main voice; kept for the next Play when it is not running.
  void Seek(Id id, double seconds);
  State Query(Id id) const;

  // Headless: the channel's voices move on by `seconds` of playback time
  // (times its pitch).
  void Advance(Id id, double seconds);
  // Device thread: adds every running voice into `out` (frames x channels
  // floats at `rate`) and moves them on.
  void Mix(float* out, int frames, int channels, int rate);
  // Frames the device has pulled so far.
  uint64_t mixedFrames() const;
  size_t channelCount() const;

 private:
  struct Voice {
    Voice();
    Voice(std::shared_ptr<const PcmData> p, double at, float g);
    Voice(Voice&&) noexcept;
    Voice& operator=(Voice&&) noexcept;
    ~Voice();
    void Set(std::shared_ptr<const PcmData> p, double at);

    std::shared_ptr<const PcmData> pcm;
    double pos = 0;  // frames of the clip
    float gain = 1;
    std::unique_ptr<OggStream> stream;  // the reader of a streamed clip, opened when first mixed
  };
  struct Channel {
    Voice main;
    bool playing = false, paused = false, loop = false;
    float volume = 1, pitch = 1;
    std::vector<Voice> shots;
  };
  // Moves a voice on by `frames` of its clip; false once a non-looping voice ends.
  static bool Step(Voice& v, double frames, bool loop);
  static bool MixVoice(Voice& v, float gain, double step, bool loop, float* out, int frames,
                       int channels);

  mutable std::mutex m_;
  std::unordered_map<Id, Channel> channels_;
  Id next_ = 1;
  uint64_t mixed_ = 0;
};

}  // namespace hs
