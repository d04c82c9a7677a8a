/*
 * Keeps one channel per audio source and either renders its voices into a device buffer or only
 * moves their positions on. Control calls find the channel by id under one mutex, which Mix also
 * holds while it renders, so a change takes effect between two buffers; an unknown id does
 * nothing. Mix goes through MixVoice to Step for each output frame, while Advance calls Step once
 * with the whole distance, so both end and loop a voice by the same rule.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/OggStream.h"

namespace hs {

// Defined here because the header only declares OggStream, and the unique_ptr needs the full type
// to delete it.
AudioMixer::Voice::Voice() = default;
AudioMixer::Voice::Voice(std::shared_ptr<const PcmData> p, double at, float g)
    : pcm(std::move(p)), pos(at), gain(g) {}
AudioMixer::Voice::Voice(Voice&&) noexcept = default;
AudioMixer::Voice& AudioMixer::Voice::operator=(Voice&&) noexcept = default;
AudioMixer::Voice::~Voice() = default;

void AudioMixer::Voice::Set(std::shared_ptr<const PcmData> p, double at) {
  // The reader is tied to one clip's bytes, so another clip drops it; the same clip keeps it open.
  if (p != pcm) stream.reset();
  pcm = std::move(p);
  pos = at;
}

AudioMixer::Id AudioMixer::Open() {
  std::lock_guard l(m_);
  Id id = next_++;
  // Skips 0 when the counter wraps, since an audio source takes id 0 to mean it has no channel.
  if (next_ == 0) next_ = 1;
  channels_[id] = Channel{};
  return id;
}

void AudioMixer::Close(Id id) {
  std::lock_guard l(m_);
  channels_.erase(id);
}

void AudioMixer::Play(Id id, std::shared_ptr<const PcmData> pcm, double startSeconds) {
  std::lock_guard l(m_);
  auto it = channels_.find(id);
  if (it == channels_.end() || !pcm || pcm->frames() == 0) return;
  Channel& c = it->second;
  // Seconds become frames at the clip's own rate: 1.5 s at 44100 Hz is frame 66150. A start at or
  // past the end begins at 0.
  double start = std::max(0.0, startSeconds) * pcm->frequency;
  if (start >= static_cast<double>(pcm->frames())) start = 0;
  c.main.Set(std::move(pcm), start);
  c.playing = true;
  c.paused = false;
}

// Leaves the playing and paused flags alone, so on a stopped channel the position just waits and
// Query reports it.
void AudioMixer::Cue(Id id, std::shared_ptr<const PcmData> pcm, double startSeconds) {
  std::lock_guard l(m_);
  auto it = channels_.find(id);
  if (it == channels_.end() || !pcm || pcm->frames() == 0) return;
  Channel& c = it->second;
  double start = std::max(0.0, startSeconds) * pcm->frequency;
  if (start >= static_cast<double>(pcm->frames())) start = 0;
  c.main.Set(std::move(pcm), start);
}

void AudioMixer::PlayShot(Id id, std::shared_ptr<const PcmData> pcm, float volumeScale) {
  std::lock_guard l(m_);
  auto it = channels_.find(id);
  if (it == channels_.end() || !pcm || pcm->frames() == 0) return;
  it->second.shots.emplace_back(std::move(pcm), 0, volumeScale);
  // Pause holds the whole channel, so a new one-shot lifts it to be heard, and a paused main voice
  // resumes with it.
  it->second.paused = false;
}

void AudioMixer::Stop(Id id) {
  std::lock_guard l(m_);
  auto it = channels_.find(id);
  if (it == channels_.end()) return;
  Channel& c = it->second;
  c.playing = false;
  c.paused = false;
  c.main.pos = 0;
  c.shots.clear();
}

void AudioMixer::Pause(Id id, bool paused) {
  std::lock_guard l(m_);
  auto it = channels_.find(id);
  if (it != channels_.end()) it->second.paused = paused;
}

void AudioMixer::Params(Id id, float volume, float pitch, bool loop) {
  std::lock_guard l(m_);
  auto it = channels_.find(id);
  if (it == channels_.end()) return;
  it->second.volume = volume;
  it->second.pitch = pitch;
  it->second.loop = loop;
}

void AudioMixer::Seek(Id id, double seconds) {
  std::lock_guard l(m_);
  auto it = channels_.find(id);
  if (it == channels_.end()) return;
  Voice& v = it->second.main;
  double frames = v.pcm ? static_cast<double>(v.pcm->frames()) : 0;
  double rate = v.pcm ? v.pcm->frequency : 1;
  // Past the end this stays on the last frame, where Play would go back to 0: 1000 frames allow 0
  // to 999. Without a clip the position is 0.
  v.pos = std::clamp(seconds * rate, 0.0, std::max(0.0, frames - 1));
}

AudioMixer::State AudioMixer::Query(Id id) const {
  std::lock_guard l(m_);
  State s;
  auto it = channels_.find(id);
  if (it == channels_.end()) return s;
  const Channel& c = it->second;
  s.paused = c.paused;
  // The channel's own flag stays set during a pause, which is how unpausing carries on.
  s.playing = c.playing && !c.paused;
  s.time = c.main.pcm ? c.main.pos / c.main.pcm->frequency : 0;
  s.shots = static_cast<int>(c.shots.size());
  return s;
}

bool AudioMixer::Step(Voice& v, double frames, bool loop) {
  double total = static_cast<double>(v.pcm->frames());
  v.pos += frames;
  if (v.pos < total) return true;
  if (!loop) {
    v.pos = 0;
    return false;
  }
  // A long step can pass the end several times, so one subtraction is not enough: 90 + 250 in a
  // clip of 100 frames gives 40.
  v.pos = std::fmod(v.pos, total);
  return true;
}

void AudioMixer::Advance(Id id, double seconds) {
  if (seconds <= 0) return;
  std::lock_guard l(m_);
  auto it = channels_.find(id);
  if (it == channels_.end()) return;
  Channel& c = it->second;
  if (c.paused) return;
  if (c.playing && c.main.pcm)
    c.playing = Step(c.main, seconds * c.pitch * c.main.pcm->frequency, c.loop);
  std::erase_if(c.shots,
                [&](Voice& v) { return !Step(v, seconds * c.pitch * v.pcm->frequency, false); });
}

bool AudioMixer::MixVoice(Voice& v, float gain, double step, bool loop, float* out, int frames,
                          int channels) {
  const PcmData& p = *v.pcm;
  const int64_t total = p.frames();
  const int inCh = p.channels;
  const float* s = p.samples.data();
  if (p.streamed() && !v.stream) {
    v.stream = OggStream::Open(p.ogg);
    if (!v.stream) return false;  // unreadable after all: the voice ends
  }
  OggStream* stream = v.stream.get();
  for (int f = 0; f < frames; ++f) {
    auto i = static_cast<int64_t>(v.pos);
    float frac = static_cast<float>(v.pos - static_cast<double>(i));
    int64_t j = i + 1;
    // The position falls between frames i and j: 10.25 takes 0.75 of frame 10 and 0.25 of frame
    // 11. The last frame blends into the first when looping, otherwise into itself, so j never
    // reads past the end.
    if (j >= total) j = loop ? 0 : i;
    float l0, l1, r0, r1;
    if (stream) {
      // Read one frame before the next: the stream may move its window.
      const float* a = stream->Frame(i);
      l0 = a[0];
      r0 = inCh >= 2 ? a[1] : l0;
      const float* b = stream->Frame(j);
      l1 = b[0];
      r1 = inCh >= 2 ? b[1] : l1;
    } else {
      l0 = s[i * inCh];
      l1 = s[j * inCh];
      r0 = inCh >= 2 ? s[i * inCh + 1] : l0;
      r1 = inCh >= 2 ? s[j * inCh + 1] : l1;
    }
    float left = l0 + (l1 - l0) * frac;
    float right = r0 + (r1 - r0) * frac;
    float* o = out + static_cast<ptrdiff_t>(f) * channels;
    // Added, not assigned, as all voices share the buffer. One output channel gets the average of
    // both sides; with more than two, the rest are left untouched.
    if (channels == 1) {
      o[0] += 0.5f * (left + right) * gain;
    } else {
      o[0] += left * gain;
      o[1] += right * gain;
    }
    if (!Step(v, step, loop)) return false;
  }
  return true;
}

void AudioMixer::Mix(float* out, int frames, int channels, int rate) {
  if (frames <= 0 || channels <= 0 || rate <= 0) return;
  std::lock_guard l(m_);
  mixed_ += static_cast<uint64_t>(frames);
  for (auto& entry : channels_) {
    // Not a structured binding: clang 14 cannot capture one in the lambda below.
    auto& c = entry.second;
    if (c.paused) continue;
    if (c.playing && c.main.pcm) {
      // Clip frames per output frame: a 44100 Hz clip at pitch 2 on a 48000 Hz device moves 1.8375
      // each time.
      double step = static_cast<double>(c.pitch) * c.main.pcm->frequency / rate;
      c.playing = MixVoice(c.main, c.volume, step, c.loop, out, frames, channels);
    }
    // The predicate does the mixing: each one-shot is rendered once per buffer and removed in the
    // one where it ends.
    std::erase_if(c.shots, [&](Voice& v) {
      double step = static_cast<double>(c.pitch) * v.pcm->frequency / rate;
      return !MixVoice(v, c.volume * v.gain, step, false, out, frames, channels);
    });
  }
}

uint64_t AudioMixer::mixedFrames() const {
  std::lock_guard l(m_);
  return mixed_;
}

size_t AudioMixer::channelCount() const {
  std::lock_guard l(m_);
  return channels_.size();
}

}  // namespace hs
