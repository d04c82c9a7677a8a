#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace hs {

// Reads an OGG Vorbis stream held in memory a window at a time, so a long
// track costs its encoded bytes plus a few thousand decoded frames rather than
// minutes of float samples. Frames come out interleaved with at most two
// channels. Not thread-safe: one reader per voice, used under the mixer's lock.
class OggStream {
 public:
  // Null when the bytes are not a readable OGG Vorbis stream.
  static std::unique_ptr<OggStream> Open(std::shared_ptr<const std::vector<uint8_t>> bytes);
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  int64_t frames() const { return frames_; }

  // The samples of frame `i` (channels() floats), decoding forward or seeking
  // as needed; valid until the next call. Silence past the end or where the
  // stream turns out damaged.
  const float* Frame(int64_t i);

 private:
  struct Impl;
  explicit OggStream(std::unique_ptr<Impl> impl);
  bool DecodeMore();

  std::unique_ptr<Impl> impl_;
  int channels_ = 0, frequency_ = 0;
  int64_t frames_ = 0;
  std::vector<float> window_;  // decoded frames from `start_`, interleaved
  int64_t start_ = 0;
  int64_t next_ = 0;  // the frame the decoder hands out next
  float first_[2] = {0, 0};
  bool broken_ = false;
  float silence_[2] = {0, 0};
};

}  // namespace hs
