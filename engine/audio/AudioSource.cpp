/*
 * Holds an audio source's settings and forwards its playback to one channel of the shared mixer.
 * The channel is opened at first need; until then the queries answer 0 or false, and Pause and
 * Stop have nothing to reach. Setters store the value and push it to an open channel, while Play
 * and PlayOneShot load the clip's data before handing its samples over. Without a device, Update
 * moves the channel on.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace hs {

AudioSource::~AudioSource() {
  if (channel_) AudioSystem::mixer().Close(channel_);
}

AudioMixer::Id AudioSource::Channel() {
  if (!channel_) {
    // A new channel has default settings, so those made before it existed are pushed now.
    // PushParams does nothing until channel_ is set, hence the order.
    channel_ = AudioSystem::mixer().Open();
    PushParams();
  }
  return channel_;
}

void AudioSource::PushParams() {
  if (channel_) AudioSystem::mixer().Params(channel_, volume_, pitch_, loop_);
}

void AudioSource::clip(std::shared_ptr<AudioClip> c) {
  if (c == clip_) return;
  // The mixer holds the old clip's samples itself and would play on without this. One-shots end
  // too.
  if (channel_) AudioSystem::mixer().Stop(channel_);
  clip_ = std::move(c);
  seeked_ = false;
}

void AudioSource::volume(float v) {
  volume_ = std::clamp(v, 0.f, 1.f);
  PushParams();
}

void AudioSource::pitch(float p) {
  pitch_ = std::clamp(p, 0.f, 3.f);
  PushParams();
}

void AudioSource::loop(bool l) {
  loop_ = l;
  PushParams();
}

float AudioSource::time() const {
  if (!channel_) return 0;
  return static_cast<float>(AudioSystem::mixer().Query(channel_).time);
}

void AudioSource::time(float seconds) {
  // The mixer needs the clip's rate to place the position.
  if (clip_ && clip_->LoadAudioData()) {
    AudioMixer& m = AudioSystem::mixer();
    AudioMixer::State s = m.Query(Channel());
    // A running or paused voice is moved in place. A stopped one may hold no clip or an earlier
    // one, so Cue sets clip and position together.
    if (s.playing || s.paused)
      m.Seek(channel_, seconds);
    else
      m.Cue(channel_, clip_->pcm(), seconds);
    seeked_ = true;
  }
}

bool AudioSource::isPlaying() const {
  if (!channel_) return false;
  AudioMixer::State s = AudioSystem::mixer().Query(channel_);
  return !s.paused && (s.playing || s.shots > 0);
}

bool AudioSource::isPaused() const {
  return channel_ && AudioSystem::mixer().Query(channel_).paused;
}

int AudioSource::oneShotCount() const {
  return channel_ ? AudioSystem::mixer().Query(channel_).shots : 0;
}

bool AudioSource::CanPlay(const char* what) {
  if (isActiveAndEnabled()) return true;
  Log::Warning(std::string("AudioSource.") + what + ": cannot play a disabled audio source",
               gameObject());
  return false;
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  if (!clip_) return;
  if (!clip_->LoadAudioData()) {
    Log::Warning("AudioSource.Play: the clip '" + clip_->name() + "' has no audio data",
                 gameObject());
    return;
  }
  AudioMixer& m = AudioSystem::mixer();
  // Only a time written since the last Play counts; otherwise the start is 0, so Play on a running
  // or paused source restarts it.
  double start = seeked_ ? m.Query(Channel()).time : 0.0;
  seeked_ = false;
  m.Play(Channel(), clip_->pcm(), start);
  startedFrame_ = Time::frameCount();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
  if (!c) {
    Log::Warning("AudioSource.PlayOneShot was called with no clip", gameObject());
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  if (!c->LoadAudioData()) return;
  // A negative scale is silent; one above 1 is kept and makes the shot louder than the source's
  // volume.
  AudioSystem::mixer().PlayShot(Channel(), c->pcm(), std::max(0.f, volumeScale));
  lastOneShot_ = std::move(c);
  startedFrame_ = Time::frameCount();
}

void AudioSource::Pause() {
  if (channel_) AudioSystem::mixer().Pause(channel_, true);
}

void AudioSource::UnPause() {
  if (channel_) AudioSystem::mixer().Pause(channel_, false);
}

void AudioSource::Stop() {
  if (channel_) AudioSystem::mixer().Stop(channel_);
  seeked_ = false;
}

void AudioSource::Awake() {
  if (playOnAwake_) Play();
}

// Stops rather than pauses, so the position and the one-shots are not kept.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
  // Headless playback follows the frame clock; a device moves on by itself.
  if (!channel_ || AudioSystem::realtime()) return;
  if (Time::frameCount() == startedFrame_) return;
  AudioSystem::mixer().Advance(channel_, Time::unscaledDeltaTime());
}

void AudioSource::OnDestroy() {
  if (channel_) AudioSystem::mixer().Close(channel_);
  // Zero keeps the destructor from closing the same id again.
  channel_ = 0;
}

}  // namespace hs
