/*
 * Turns WAV and OGG bytes into the PcmData the mixer plays, and manages when a clip holds its
 * samples. Content names are resolved to a file, the header bytes pick the decoder, and the result
 * passes through Adopt, which keeps rate, channels and frame count in the clip even after the
 * samples are dropped. A clip with a resource path can start from its header alone, be prefetched
 * on the asset worker, and be unloaded and read again. LoadAudioData is where these meet: it
 * settles whether to reuse, wait for, decode or stand in for the samples.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "engine/assets/AssetWorker.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OggStream.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace hs {
namespace {

// Keeps at most two channels: the mixer plays mono and stereo.
std::shared_ptr<PcmData> Pack(std::vector<float> interleaved, int channels, int frequency) {
  auto pcm = std::make_shared<PcmData>();
  pcm->frequency = frequency;
  if (channels <= 2) {
    pcm->channels = channels;
    pcm->samples = std::move(interleaved);
    return pcm;
  }
  // Channels past the second are dropped, not mixed down. With 6 channels and 12 samples there are
  // 2 frames, and samples 0, 1, 6 and 7 are kept.
  size_t frames = interleaved.size() / static_cast<size_t>(channels);
  pcm->channels = 2;
  pcm->samples.resize(frames * 2);
  for (size_t f = 0; f < frames; ++f) {
    pcm->samples[f * 2] = interleaved[f * channels];
    pcm->samples[f * 2 + 1] = interleaved[f * channels + 1];
  }
  return pcm;
}

// Read cursor over bytes that someone else owns; they must outlive the decoder using it. SeekMem
// keeps pos within 0..size, so the subtraction in ReadMem cannot wrap.
struct MemoryFile {
  const uint8_t* data;
  size_t size;
  size_t pos = 0;
};

// Follows fread: the result counts whole items, and a short or zero count at the end of the buffer
// tells vorbisfile the data is over.
size_t ReadMem(void* out, size_t size, size_t n, void* src) {
  auto* m = static_cast<MemoryFile*>(src);
  size_t want = size * n;
  size_t got = std::min(want, m->size - m->pos);
  std::memcpy(out, m->data + m->pos, got);
  m->pos += got;
  return size ? got / size : 0;
}
// A target outside the buffer returns -1 and leaves the position alone; seeking exactly to the end
// is allowed, which vorbisfile needs to measure the stream.
int SeekMem(void* src, ogg_int64_t offset, int whence) {
  auto* m = static_cast<MemoryFile*>(src);
  ogg_int64_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m->pos)
                                          : static_cast<ogg_int64_t>(m->size);
  ogg_int64_t p = base + offset;
  if (p < 0 || p > static_cast<ogg_int64_t>(m->size)) return -1;
  m->pos = static_cast<size_t>(p);
  return 0;
}
long TellMem(void* src) { return static_cast<long>(static_cast<MemoryFile*>(src)->pos); }

// A long track stays encoded and streams while it plays: `bytes` are kept,
// and the first packet is decoded now so a broken file is still refused here.
std::shared_ptr<PcmData> StreamOgg(const std::vector<uint8_t>& bytes, std::string* error) {
  // The caller's vector may be gone once loading ends, so the bytes are copied into a shared
  // buffer that lives as long as the PcmData.
  auto kept = std::make_shared<const std::vector<uint8_t>>(bytes);
  auto reader = OggStream::Open(kept);
  if (!reader) {
    *error = "OGG stream is damaged";
    return nullptr;
  }
  // Only the format and length are taken from this reader, which closes on return; samples stays
  // empty, and streamed() is true because ogg is set.
  auto pcm = std::make_shared<PcmData>();
  pcm->frequency = reader->frequency();
  pcm->channels = reader->channels();
  pcm->streamFrames = reader->frames();
  pcm->ogg = std::move(kept);
  return pcm;
}

// Opens the stream, checks its format, then either hands a long track to StreamOgg or decodes it
// whole. Once the open has succeeded, every way out must call ov_clear to release the decoder.
std::shared_ptr<PcmData> DecodeOgg(const std::vector<uint8_t>& bytes, bool streamLong,
                                   std::string* error) {
  MemoryFile mem{bytes.data(), bytes.size()};
  // The null entry is the close callback: the memory belongs to the caller, so there is nothing to
  // close.
  ov_callbacks cb{ReadMem, SeekMem, nullptr, TellMem};
  OggVorbis_File vf;
  if (ov_open_callbacks(&mem, &vf, nullptr, 0, cb) != 0) {
    *error = "not a readable OGG Vorbis stream";
    return nullptr;
  }
  vorbis_info* info = ov_info(&vf, -1);
  // Copied out as plain numbers because info points into vf and is no longer valid after ov_clear.
  int channels = info ? info->channels : 0;
  int frequency = info ? static_cast<int>(info->rate) : 0;
  if (channels <= 0 || frequency <= 0) {
    ov_clear(&vf);
    *error = "OGG stream without channels or rate";
    return nullptr;
  }
  std::vector<float> out;
  ogg_int64_t total = ov_pcm_total(&vf, -1);
  // Sized as it would be kept, at most two channels of floats. Stereo takes 8 bytes a frame, so
  // the limit of 2097152 bytes is passed above 262144 frames, about 5.9 seconds at 44100 Hz. An
  // unknown length (total not positive) is decoded whole.
  if (streamLong && total > 0 &&
      total * std::min(channels, 2) * static_cast<int64_t>(sizeof(float)) >
          AudioClip::kStreamBytes) {
    ov_clear(&vf);
    return StreamOgg(bytes, error);
  }
  if (total > 0) out.reserve(static_cast<size_t>(total) * channels);
  int section = 0;
  for (;;) {
    if (AssetWorker().stopping()) {  // the process is ending: nobody will play it
      ov_clear(&vf);
      *error = "decoding stopped at exit";
      return nullptr;
    }
    float** pcm = nullptr;
    // Returns up to 4096 frames, with one array per channel: 0 is the end, and a negative value is
    // an error that rejects the file. The loop below interleaves the arrays.
    long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n == 0) break;
    if (n < 0) {
      ov_clear(&vf);
      *error = "OGG stream is damaged";
      return nullptr;
    }
    for (long i = 0; i < n; ++i)
      for (int c = 0; c < channels; ++c) out.push_back(pcm[c][i]);
  }
  ov_clear(&vf);
  if (out.empty()) {
    *error = "OGG stream holds no sound";
    return nullptr;
  }
  return Pack(std::move(out), channels, frequency);
}

// SDL's WAV reader allocates what a chunk header declares before it reads:
// a 60-byte file declaring a 3.7 GB data chunk would take that much memory.
// Every chunk must fit in the file.
bool WavChunksFit(const std::vector<uint8_t>& bytes, std::string* error) {
  // The caller must have checked for at least 12 bytes. Fewer than 8 bytes left at the end cannot
  // hold a chunk header and are ignored.
  size_t p = 12;  // after "RIFF" size "WAVE"
  while (p + 8 <= bytes.size()) {
    uint32_t size = uint32_t{bytes[p + 4]} | (uint32_t{bytes[p + 5]} << 8) |
                    (uint32_t{bytes[p + 6]} << 16) | (uint32_t{bytes[p + 7]} << 24);
    // The loop condition keeps p + 8 within the file, so this subtraction cannot wrap. Comparing
    // with what remains also avoids adding an untested size to p.
    if (size > bytes.size() - p - 8) {
      *error = "not a readable WAV file (the \"" +
               std::string(reinterpret_cast<const char*>(bytes.data() + p), 4) + "\" chunk of " +
               std::to_string(size) + " bytes runs past the end of the file)";
      return false;
    }
    // A chunk of 5 bytes moves p on by 14: 8 of header, 5 of data, 1 of padding.
    p += 8 + size + (size & 1);  // chunks are padded to even sizes
  }
  return true;
}

std::shared_ptr<PcmData> DecodeWav(const std::vector<uint8_t>& bytes, std::string* error) {
  if (!WavChunksFit(bytes, error)) return nullptr;
  // Wraps the bytes without copying. The 1 passed to SDL_LoadWAV_RW makes it close rw, on failure
  // too, so no path here frees it.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec wav;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav, &buf, &len)) {
    *error = std::string("not a readable WAV file (") + SDL_GetError() + ")";
    return nullptr;
  }
  if (!buf || len == 0) {
    SDL_FreeWAV(buf);
    *error = "WAV file holds no sound";
    return nullptr;
  }
  SDL_AudioCVT cvt;
  // Only the sample format changes, to native float; channels and rate are the same on both sides,
  // leaving channel reduction to Pack.
  if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, wav.channels,
                        wav.freq) < 0) {
    SDL_FreeWAV(buf);
    *error = std::string("unsupported WAV format (") + SDL_GetError() + ")";
    return nullptr;
  }
  // SDL converts in place, so the buffer needs room for the largest intermediate size, len times
  // len_mult, not just for the input.
  std::vector<uint8_t> work(static_cast<size_t>(len) * std::max(1, cvt.len_mult));
  std::memcpy(work.data(), buf, len);
  SDL_FreeWAV(buf);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(len);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    *error = std::string("WAV conversion failed (") + SDL_GetError() + ")";
    return nullptr;
  }
  // len_cvt is set only by a conversion; data that is already float keeps its length. For example,
  // 1000 bytes of 16-bit sound become 2000 bytes, or 500 floats. A trailing part of a float is
  // dropped by the division.
  size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : len;
  std::vector<float> out(outBytes / sizeof(float));
  std::memcpy(out.data(), work.data(), out.size() * sizeof(float));
  if (out.empty()) {
    *error = "WAV file holds no sound";
    return nullptr;
  }
  return Pack(std::move(out), wav.channels, wav.freq);
}

// "Sounds/Button" gives "Button"; a path without a slash is returned whole.
std::string BaseName(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Picks the decoder by content, not by extension. The 12-byte minimum for WAV covers both tags and
// is what WavChunksFit relies on. streamLong matters only to OGG.
std::shared_ptr<PcmData> DecodeAny(const std::vector<uint8_t>& bytes, std::string* error,
                                   bool streamLong = true) {
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0)
    return DecodeOgg(bytes, streamLong, error);
  if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
      std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
    return DecodeWav(bytes, error);
  *error = "neither a WAV nor an OGG file";
  return nullptr;
}

// The format of OGG bytes without decoding them: rate, channels and frames.
bool ProbeOgg(const std::vector<uint8_t>& bytes, int* frequency, int* channels, int64_t* frames) {
  // Channels are capped at 2 to agree with what Pack leaves after a full decode. An unknown or
  // zero length returns false, so Load falls back to decoding.
  MemoryFile mem{bytes.data(), bytes.size()};
  ov_callbacks cb{ReadMem, SeekMem, nullptr, TellMem};
  OggVorbis_File vf;
  if (ov_open_callbacks(&mem, &vf, nullptr, 0, cb) != 0) return false;
  vorbis_info* info = ov_info(&vf, -1);
  *channels = info ? std::min(info->channels, 2) : 0;
  *frequency = info ? static_cast<int>(info->rate) : 0;
  ogg_int64_t total = ov_pcm_total(&vf, -1);
  *frames = total > 0 ? static_cast<int64_t>(total) : 0;
  ov_clear(&vf);
  return *channels > 0 && *frequency > 0 && *frames > 0;
}

// The resource name of the sound file `path` stands for ("Sounds/Button" ->
// "Sounds/Button.ogg"), or empty when there is none.
std::string AudioFile(const std::string& path) {
  std::string file = Resources::Resolve(path, AudioClip::Extensions());
  if (file.empty()) return file;
  // LoadBytes takes names relative to the root, so the root is cut off:
  // "./content/Sounds/Button.ogg" becomes "Sounds/Button.ogg". The slash test stops a root
  // "./content" from matching "./content2/...".
  const std::string& root = Resources::Root();
  if (file.size() > root.size() && file.compare(0, root.size(), root) == 0 &&
      file[root.size()] == '/')
    return file.substr(root.size() + 1);
  return file;
}

// Reads and decodes a resource; `err` tells why a file that exists does not
// decode. Safe off the main thread.
std::shared_ptr<PcmData> ReadResource(const std::string& path, std::string* err) {
  // A missing or unreadable file returns null with err untouched; only a decoding failure fills
  // it. Callers use that difference to decide whether to log.
  std::string file = AudioFile(path);
  if (file.empty()) return nullptr;
  auto bytes = Resources::LoadBytes(file);
  if (!bytes) return nullptr;
  return DecodeAny(*bytes, err);
}

// The same, on the main thread: a file that does not decode is logged.
std::shared_ptr<PcmData> ReadResource(const std::string& path) {
  std::string err;
  auto pcm = ReadResource(path, &err);
  if (!pcm && !err.empty()) Log::Error("[AudioClip] " + path + ": " + err);
  return pcm;
}
}  // namespace

// The order matters: Resolve takes the first that exists, so an .ogg wins over a .wav of the same
// name.
const std::vector<std::string>& AudioClip::Extensions() {
  static const std::vector<std::string> exts = {".ogg", ".wav"};
  return exts;
}

// The clip gets no resource path here, so UnloadAudioData leaves its samples in place unless the
// caller sets one, as LoadAsync does.
std::shared_ptr<AudioClip> AudioClip::Decode(const std::vector<uint8_t>& bytes, std::string name,
                                             std::string* error, bool streamLong) {
  std::string err;
  auto pcm = DecodeAny(bytes, &err, streamLong);
  if (!pcm) {
    if (error) *error = err;
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->Adopt(std::move(pcm));
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frequency, int channels,
                                             std::vector<float> samples) {
  if (frequency <= 0 || channels <= 0) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->Adopt(Pack(std::move(samples), channels, frequency));
  return clip;
}

// The format is read before pcm is moved away. A full decode also replaces the frame count that
// came from the header.
void AudioClip::Adopt(std::shared_ptr<const PcmData> pcm) {
  frequency_ = pcm->frequency;
  channels_ = pcm->channels;
  frames_ = pcm->frames();
  pcm_ = std::move(pcm);
}

float AudioClip::length() const {
  // Divided as double because a float counts frames exactly only up to 16777216, about 380 seconds
  // at 44100 Hz.
  return frequency_ > 0 ? static_cast<float>(static_cast<double>(frames_) / frequency_) : 0.f;
}

// Handover between the worker's job and LoadAudioData, with the mutex guarding the other fields.
// The stage goes Queued, Running, Done when the worker gets there first, or Queued, Taken when the
// main thread does.
struct AudioClip::Prefetch {
  enum class Stage { Queued, Taken, Running, Done };
  std::mutex mutex;
  std::condition_variable done;
  Stage stage = Stage::Queued;
  std::shared_ptr<PcmData> pcm;
  std::string error;
};

void AudioClip::UnloadAudioData() {
  // Only clips that can be read again give their samples up.
  if (!path_.empty()) {
    pcm_.reset();
    // A job already posted holds its own reference, so it can still finish; its result is then
    // simply never collected.
    prefetch_.reset();
  }
}

namespace {
std::atomic<bool> gDecodeWithoutDevice{true};
}  // namespace

void AudioClip::DecodeWithoutDevice(bool on) { gDecodeWithoutDevice = on; }

bool AudioClip::Unheard() const {
  return !gDecodeWithoutDevice && !AudioSystem::realtime() && frames_ > 0 && frequency_ > 0 &&
         channels_ > 0;
}

void AudioClip::PrefetchAudioData() {
  if (pcm_ || prefetch_ || path_.empty() || Unheard()) return;
  prefetch_ = std::make_shared<Prefetch>();
  // The job captures the shared Prefetch and a copy of the path, not the clip, so the clip may be
  // destroyed while it runs.
  AssetWorker().PostUnawaited([p = prefetch_, path = path_] {
    {
      std::lock_guard lock(p->mutex);
      if (p->stage != Prefetch::Stage::Queued) return;  // the main thread took it
      p->stage = Prefetch::Stage::Running;
    }
    // Decoding happens outside the lock, so LoadAudioData can look at the stage meanwhile; the
    // lock is taken again only to publish the result.
    std::string error;
    auto pcm = ReadResource(path, &error);
    std::lock_guard lock(p->mutex);
    p->pcm = std::move(pcm);
    p->error = std::move(error);
    p->stage = Prefetch::Stage::Done;
    p->done.notify_all();
  });
}

bool AudioClip::LoadAudioData() {
  if (pcm_ && !(silent_ && AudioSystem::realtime())) return true;
  if (path_.empty()) return pcm_ != nullptr;
  if (Unheard()) {
    // The length without the samples: an empty stream of as many frames.
    static const auto kNoBytes = std::make_shared<const std::vector<uint8_t>>();
    auto length = std::make_shared<PcmData>();
    length->frequency = frequency_;
    length->channels = channels_;
    // A non-null ogg makes streamed() true, so frames() reports streamFrames although there are no
    // samples.
    length->ogg = kNoBytes;
    length->streamFrames = frames_;
    pcm_ = std::move(length);
    prefetch_.reset();
    silent_ = true;
    return true;
  }
  silent_ = false;
  std::shared_ptr<PcmData> pcm;
  // Moving the pointer out leaves prefetch_ empty, so a prefetch is used once and a call after a
  // failure reads the file again.
  if (auto p = std::move(prefetch_)) {
    std::unique_lock lock(p->mutex);
    if (p->stage == Prefetch::Stage::Queued) {
      // Still behind other jobs: quicker to decode here than to wait.
      p->stage = Prefetch::Stage::Taken;
    } else {
      // Returns at once if the job is already done. The worker only stores its error, so it is
      // logged here.
      p->done.wait(lock, [&] { return p->stage == Prefetch::Stage::Done; });
      if (!p->pcm && !p->error.empty()) Log::Error("[AudioClip] " + path_ + ": " + p->error);
      if (!p->pcm) return false;
      pcm = std::move(p->pcm);
    }
  }
  // Reached without a prefetch or after taking over a queued one; the lock has been released by
  // now, so the worker is not held up during decoding.
  if (!pcm) pcm = ReadResource(path_);
  if (!pcm) return false;
  Adopt(std::move(pcm));
  return true;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, bool decodeNow) {
  if (!decodeNow) {
    std::string file = AudioFile(path);
    if (file.empty()) return nullptr;
    auto bytes = Resources::LoadBytes(file);
    if (!bytes) return nullptr;
    int frequency = 0, channels = 0;
    int64_t frames = 0;
    // WAV is decoded at once (a copy); OGG waits for its first play.
    if (bytes->size() >= 4 && std::memcmp(bytes->data(), "OggS", 4) == 0 &&
        ProbeOgg(*bytes, &frequency, &channels, &frames)) {
      // pcm_ stays null, so loaded() is false until LoadAudioData reads the file again through
      // path_.
      auto clip = std::make_shared<AudioClip>();
      clip->name_ = BaseName(path);
      clip->path_ = path;
      clip->frequency_ = frequency;
      clip->channels_ = channels;
      clip->frames_ = frames;
      return clip;
    }
  }
  // Also reached when the header probe fails, so a damaged OGG gets its error logged here.
  auto pcm = ReadResource(path);
  if (!pcm) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = BaseName(path);
  clip->path_ = path;
  clip->Adopt(std::move(pcm));
  return clip;
}

void AudioClip::LoadAsync(const std::string& path,
                          std::function<void(std::shared_ptr<AudioClip>)> done) {
  std::string file = AudioFile(path);
  if (file.empty()) {
    // Still answered in a later frame, as a found clip would be.
    if (Scene* s = Scene::Active())
      s->Post([done = std::move(done)] {
        if (done) done(nullptr);
      });
    return;
  }
  // Read and decoded on the asset worker (a music track takes tens of
  // milliseconds to decode); only the finished clip comes back.
  auto box = Scene::Active() ? Scene::Active()->postBox() : nullptr;
  // The job works with the post box rather than the scene, which may end first. With no active
  // scene the box is null and the result is dropped without calling done.
  AssetWorker().Post([path, file, box, done = std::move(done)]() mutable {
    std::shared_ptr<AudioClip> clip;
    std::string err;
    if (auto bytes = Resources::LoadBytes(file)) {
      clip = Decode(*bytes, BaseName(path), &err);
      if (clip) clip->path_ = path;
    }
    // The error is logged on the main thread, where the log's sinks live.
    if (box)
      box->Post([path, err, done = std::move(done), clip = std::move(clip)]() mutable {
        if (!clip && !err.empty()) Log::Error("[AudioClip] " + path + ": " + err);
        if (done) done(std::move(clip));
      });
  });
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::LoadAll(const std::string& folder,
                                                           bool decodeNow) {
  std::vector<std::shared_ptr<AudioClip>> out;
  // List gives bare names, so "Sounds" and "Button" must be joined as "Sounds/Button"; an empty
  // folder adds no slash. Files that fail to load are left out of the result.
  std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  for (const std::string& n : Resources::List(folder))
    if (auto clip = Load(prefix + n, decodeNow)) out.push_back(std::move(clip));
  return out;
}

}  // namespace hs
