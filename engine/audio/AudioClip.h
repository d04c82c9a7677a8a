#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace hs {

// A decoded sound (WAV or OGG Vorbis). Clips are shared: sources, sound tables
// and the music player hold the same clip through shared_ptr. An OGG longer
// than kStreamBytes of samples (a music track) keeps its encoded bytes and is
// decoded as it plays (PcmData::streamed), so memory does not grow with it.
class AudioClip {
 public:
  // Decoded samples past which an OGG streams (about six seconds of stereo).
  static constexpr int64_t kStreamBytes = int64_t{2} << 20;

  // Decodes WAV or OGG bytes (told apart by their header). Null, with the
  // reason in `error`, when the bytes are neither or are broken. With
  // `streamLong` false a long OGG is decoded whole too.
  static std::shared_ptr<AudioClip> Decode(const std::vector<uint8_t>& bytes, std::string name,
                                           std::string* error = nullptr, bool streamLong = true);
  // A clip from samples made in code (interleaved, channels 1 or 2).
  static std::shared_ptr<AudioClip> Create(std::string name, int frequency, int channels,
                                           std::vector<float> samples);

  // Loads the resource "Sounds/Button" (content/Sounds/Button.ogg or .wav).
  // Null when there is none; a file that does not decode is also logged.
  // With `decodeNow` false only the header is read (length, rate and channels
  // are known) and the samples are decoded when the clip is first played
  // (LoadAudioData), so a table of sounds costs little at start.
  static std::shared_ptr<AudioClip> Load(const std::string& path, bool decodeNow = true);
  // The same, with the file read and decoded off the main thread; `done` runs
  // on the main thread in a later frame (with null when there is no such clip).
  static void LoadAsync(const std::string& path,
                        std::function<void(std::shared_ptr<AudioClip>)> done);
  // Every clip of a resource folder, by name.
  static std::vector<std::shared_ptr<AudioClip>> LoadAll(const std::string& folder,
                                                         bool decodeNow = true);
  // Off (a headless run): while no sound device is open, a clip whose length
  // is known from its header is never decoded; its first play gets a clip of
  // that length without samples, which the mixer moves on all the same (a
  // device opened later has it decoded at its next play). On by default.
  static void DecodeWithoutDevice(bool on);
  // File extensions tried for a resource name, in order.
  static const std::vector<std::string>& Extensions();

  const std::string& name() const { return name_; }
  void name(std::string n) { name_ = std::move(n); }
  // Seconds.
  float length() const;
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // Frames (one sample per channel).
  int64_t samples() const { return frames_; }
  // The resource it came from, or empty for clips made in code.
  const std::string& resourcePath() const { return path_; }

  bool loaded() const { return pcm_ != nullptr; }
  // Drops the samples; the clip keeps its name and length, and a later
  // LoadAudioData (done by Play) reads its resource again.
  void UnloadAudioData();
  bool LoadAudioData();
  // Starts decoding the samples on the asset worker for a play that is sure
  // to come soon (the intro sound of the first frame); LoadAudioData then
  // takes them, or decodes them itself when the worker has not begun.
  void PrefetchAudioData();
  std::shared_ptr<const PcmData> pcm() const { return pcm_; }

 private:
  void Adopt(std::shared_ptr<const PcmData> pcm);
  struct Prefetch;

  std::string name_;
  std::string path_;
  int frequency_ = 0;
  int channels_ = 0;
  int64_t frames_ = 0;
  std::shared_ptr<const PcmData> pcm_;
  std::shared_ptr<Prefetch> prefetch_;  // shared with the worker's job
  bool silent_ = false;                 // pcm_ has the length only (no device)
  // Whether nothing will hear the samples: no device, and the length known.
  bool Unheard() const;
};

}  // namespace hs
