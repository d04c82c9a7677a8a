/*
 * Decodes an OGG Vorbis file held in memory piece by piece, so a long track need not be kept as
 * samples. Open gives vorbisfile the memory callbacks, reads the format and decodes the first
 * piece. Frame then answers by frame index from a window that runs from start_ up to next_, and
 * decodes on or seeks when the index lies outside it. Once broken_ is set, Frame returns silence.
 */
#include "engine/audio/OggStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace hs {
namespace {

struct MemoryFile {
  std::shared_ptr<const std::vector<uint8_t>> bytes;
  size_t pos = 0;
};

size_t ReadMem(void* out, size_t size, size_t n, void* src) {
  auto* m = static_cast<MemoryFile*>(src);
  size_t want = size * n;
  size_t got = std::min(want, m->bytes->size() - m->pos);
  std::memcpy(out, m->bytes->data() + m->pos, got);
  m->pos += got;
  return size ? got / size : 0;
}
int SeekMem(void* src, ogg_int64_t offset, int whence) {
  auto* m = static_cast<MemoryFile*>(src);
  auto size = static_cast<ogg_int64_t>(m->bytes->size());
  ogg_int64_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m->pos)
                                          : size;
  ogg_int64_t p = base + offset;
  // Keeps pos within the data, which the unsigned subtraction in ReadMem relies on. The end itself
  // is allowed, as vorbisfile seeks there to find the size.
  if (p < 0 || p > size) return -1;
  m->pos = static_cast<size_t>(p);
  return 0;
}
long TellMem(void* src) { return static_cast<long>(static_cast<MemoryFile*>(src)->pos); }

// Frames decoded ahead of the one asked for before the reader seeks instead.
constexpr int64_t kReadAhead = 1 << 15;

}  // namespace

// vf keeps a pointer to file, so both sit in one heap object whose address stays the same when its
// owner is moved.
struct OggStream::Impl {
  MemoryFile file;
  OggVorbis_File vf{};
};

OggStream::OggStream(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

OggStream::~OggStream() { ov_clear(&impl_->vf); }

std::unique_ptr<OggStream> OggStream::Open(std::shared_ptr<const std::vector<uint8_t>> bytes) {
  if (!bytes) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->file.bytes = std::move(bytes);
  ov_callbacks cb{ReadMem, SeekMem, nullptr, TellMem};
  if (ov_open_callbacks(&impl->file, &impl->vf, nullptr, 0, cb) != 0) return nullptr;
  // Wrapped at once, so the early returns below clear the decoder through the destructor.
  std::unique_ptr<OggStream> s(new OggStream(std::move(impl)));
  vorbis_info* info = ov_info(&s->impl_->vf, -1);
  ogg_int64_t total = ov_pcm_total(&s->impl_->vf, -1);
  if (!info || info->channels <= 0 || info->rate <= 0 || total <= 0) return nullptr;
  s->channels_ = std::min(info->channels, 2);
  s->frequency_ = static_cast<int>(info->rate);
  s->frames_ = static_cast<int64_t>(total);
  // The first frame stays at hand: a loop's last frame blends into it.
  if (!s->DecodeMore()) return nullptr;
  std::copy_n(s->window_.data(), s->channels_, s->first_);
  return s;
}

bool OggStream::DecodeMore() {
  // Eight gaps in a row mark the stream broken instead of retrying without end.
  for (int tries = 0; tries < 8; ++tries) {
    float** pcm = nullptr;
    int section = 0;
    long n = ov_read_float(&impl_->vf, &pcm, 4096, &section);
    if (n == OV_HOLE) continue;  // a gap in the data: the decoder carries on after it
    if (n <= 0) {
      if (n < 0) broken_ = true;
      return false;
    }
    const size_t at = window_.size();
    window_.resize(at + static_cast<size_t>(n) * channels_);
    // vorbisfile gives one array per channel; the window is interleaved.
    float* out = window_.data() + at;
    for (long f = 0; f < n; ++f)
      for (int c = 0; c < channels_; ++c) *out++ = pcm[c][f];
    next_ += n;
    return true;
  }
  broken_ = true;
  return false;
}

const float* OggStream::Frame(int64_t i) {
  if (broken_ || i < 0 || i >= frames_) return silence_;
  // Leaves the window alone, so blending a loop's last frame into this one needs no seek there and
  // back.
  if (i == 0) return first_;
  if (i >= start_ && i < next_) return window_.data() + (i - start_) * channels_;
  // Going back seeks, and so does a long jump: with next_ at 10000, frame 42767 is reached by
  // decoding on, 42768 by a seek.
  if (i < start_ || i >= next_ + kReadAhead) {
    if (ov_pcm_seek(&impl_->vf, i) != 0) {
      broken_ = true;
      return silence_;
    }
    window_.clear();
    start_ = next_ = i;
  }
  while (i >= next_) {
    // Forward within reach: what lies behind `i` is not needed again.
    window_.clear();
    start_ = next_;
    if (!DecodeMore()) return silence_;
  }
  return window_.data() + (i - start_) * channels_;
}

}  // namespace hs
