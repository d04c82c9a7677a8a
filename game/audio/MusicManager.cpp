#include "game/audio/MusicManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/audio/AudioResourceKind.h"
#include "game/data/FileExtend.h"

namespace hs {

void MusicManager::Awake() {
  if (instance_ && instance_.get() != this) {
    DestroyImmediate(this);
    return;
  }
  instance_ = this;
  if (!audioSourceReal) audioSourceReal = GetComponent<AudioSource>();
  if (!audioSourceReal)
    Log::Warning("[MusicManager] there is no audio source to play the music on", gameObject());
  // The track starts with the game: opened on the worker while the scene loads.
  else if (const auto& clip = audioSourceReal->clip())
    clip->PrefetchAudioData();
}

void MusicManager::Start() {
  if (!musicToggle) return;
  // The handler holds a Ref instead of a bare this because the switch may outlive the manager; it
  // then does nothing.
  Ref<MusicManager> self(this);
  musicToggle->OnChangedAction([self](bool on) {
    if (self) self->OnMusicToggle(on);
  });
}

void MusicManager::OnDestroy() {
  if (instance_.get() == this) instance_ = nullptr;
}

// Switching off fades the volume to 0 but leaves the source running, so switching on again can
// simply fade the same track back in. Play is used when a start was refused and nothing is
// playing.
void MusicManager::OnMusicToggle(bool isOn) {
  if (isOn && refusedStart_ && !IsPlaying()) {
    // The game asked for music while it was switched off: start it now.
    RefusedStart r = *refusedStart_;
    Play({}, r.time, r.loop, r.fadeTime, 0);
    return;
  }
  if (isOn)
    FadeIn({}, MaxVolume(), 0.125f);
  else
    FadeOut({}, 0.5f);
}

AudioSource* MusicManager::AudioSourceReal() {
  MusicManager* m = instance_.get();
  return m ? m->audioSourceReal.get() : nullptr;
}

int MusicManager::AddOnClipChanged(ClipChanged fn) {
  clipChanged_.emplace_back(++nextListener_, std::move(fn));
  return nextListener_;
}

void MusicManager::RemoveOnClipChanged(int id) {
  std::erase_if(clipChanged_, [id](const auto& e) { return e.first == id; });
}

bool MusicManager::IsPlaying() {
  AudioSource* s = AudioSourceReal();
  return s && s->isPlaying();
}

bool MusicManager::IsOn() {
  MusicManager* m = instance_.get();
  return !m || !m->musicToggle || m->musicToggle->isOn();
}

float MusicManager::MaxVolume() {
  MusicManager* m = instance_.get();
  return m ? m->maxVolume : 1.f;
}

bool MusicManager::SwitchOn() {
  MusicManager* m = instance_.get();
  return m && m->musicToggle && m->musicToggle->isOn();
}

void MusicManager::Play(std::function<void(bool)> done, float time, bool loop, float fadeTime,
                        float delay) {
  AudioSource* src = AudioSourceReal();
  if (!src) return;
  tween::Kill(src);  // fades, and a delayed start still waiting (it is tied to the source)
  refusedStart_.reset();
  if (delay > 0) {
    // A delayed start plays whatever the switch says.
    Ref<AudioSource> ref(src);
    // The values are captured by copy because Play has returned when this runs. The volume is 0
    // before the source plays, so nothing is heard until DoWaitAudioPlay fades it up.
    tween::DelayedCall(
        delay,
        [ref, done = std::move(done), time, loop, fadeTime] {
          AudioSource* s = ref.get();
          if (!s) return;
          s->time(time);
          s->loop(loop);
          s->volume(0);
          s->pitch(1);
          s->Play();
          WaitAudioPlay(done, time, fadeTime);
        },
        true)
        .SetId(kTweenId)
        .SetTarget(src);
    return;
  }
  if (!SwitchOn()) {
    // The request keeps no clip and no callback: the later start plays whatever clip the source
    // then holds, and done is not called for it.
    refusedStart_ = RefusedStart{time, loop, fadeTime};
    return;
  }
  src->loop(loop);
  src->volume(0);
  src->pitch(1);
  src->Play();
  WaitAudioPlay(std::move(done), time, fadeTime);
}

void MusicManager::WaitAudioPlay(std::function<void(bool)> done, float time, float fadeTime) {
  MusicManager* m = instance_.get();
  if (!m) return;
  // Just the newest start is watched; an older wait left running could report and fade for a start
  // that has been replaced.
  if (waitRoutine_.IsRunning()) m->StopRoutine(waitRoutine_);
  waitRoutine_ = m->StartRoutine(DoWaitAudioPlay(std::move(done), time, fadeTime));
}

Routine MusicManager::DoWaitAudioPlay(std::function<void(bool)> done, float time, float fadeTime) {
  double start = Time::timeAsDouble();
  for (;;) {
    AudioSource* s = AudioSourceReal();
    if (s && s->isPlaying()) break;
    if (Time::timeAsDouble() - start > kStartTimeout) {
      Log::Info("Play Music failed!");
      if (done) done(false);
      co_return;
    }
    co_await NextFrame();
  }
  // Playing; now its position must really move past the start. A device that
  // pulls nothing yet (a page's sound, held back until the player's first
  // gesture) is waited for as long as it takes: the time limit counts from
  // when it first moves.
  start = Time::timeAsDouble();
  const uint64_t pulledBefore = AudioSystem::mixedFrames();
  bool moving = !AudioSystem::realtime();
  for (;;) {
    AudioSource* s = AudioSourceReal();
    if (s && s->time() > time + latency_) break;
    if (!moving && AudioSystem::mixedFrames() != pulledBefore) {
      moving = true;
      start = Time::timeAsDouble();
    }
    if (moving && Time::timeAsDouble() - start > kStartTimeout) {
      Log::Info("Play Music -> wait latency failed!");
      if (done) done(false);
      co_return;
    }
    co_await NextFrame();
  }
  if (done) done(true);
  if (SwitchOn())
    if (AudioSource* s = AudioSourceReal()) tween::Fade(s, MaxVolume(), fadeTime).SetId(kTweenId);
}

void MusicManager::Pause() {
  if (AudioSource* s = AudioSourceReal()) s->Pause();
}

void MusicManager::UnPause(float fadeTime) {
  AudioSource* s = AudioSourceReal();
  if (!s) return;
  if (fadeTime > 0) s->volume(0);
  tween::Fade(s, MaxVolume(), fadeTime).SetId(kTweenId);
  s->UnPause();
}

void MusicManager::Stop(std::function<void()> done, bool pitch, float fadeTime) {
  AudioSource* s = AudioSourceReal();
  if (!s) return;
  // A stop also cancels a start that has not happened yet.
  refusedStart_.reset();
  tween::Kill(s);
  if (fadeTime <= 0 || s->volume() == 0) {
    s->Stop();
    if (done) done();
    return;
  }
  if (!s->isPlaying()) {
    if (done) done();
    return;
  }
  Ref<AudioSource> ref(s);
  // The pitch takes the volume's own number: at volume 0.75 the pitch is 0.75, at 0.3 it is 0.3.
  // On completion both are set back, so the source is not left slowed down and silent.
  tween::Fade(s, 0, fadeTime)
      .SetId(kTweenId)
      .OnUpdate([ref, pitch] {
        // The music slows down as it fades.
        if (pitch && ref) ref->pitch(ref->volume());
      })
      .OnComplete([ref, done = std::move(done)] {
        if (AudioSource* src = ref.get()) {
          src->pitch(1);
          src->volume(MaxVolume());
          src->Stop();
        }
        if (done) done();
      });
}

void MusicManager::FadeIn(std::function<void()> done, float volume, float fadeTime) {
  AudioSource* s = AudioSourceReal();
  if (!s) return;
  // Kill comes before the switch test, so a running fade or a waiting delayed start is cancelled
  // even when the switch is off and no new fade begins.
  tween::Kill(s);
  if (!SwitchOn()) return;
  tween::Fade(s, volume, fadeTime).SetId(kTweenId).OnComplete([done = std::move(done)] {
    if (done) done();
  });
}

void MusicManager::FadeOut(std::function<void()> done, float fadeTime) {
  AudioSource* s = AudioSourceReal();
  if (!s) return;
  tween::Kill(s);
  tween::Fade(s, 0, fadeTime).SetId(kTweenId).OnComplete([done = std::move(done)] {
    if (done) done();
  });
}

void MusicManager::SetPitch(float pitch, float duration, std::function<void()> done,
                            std::function<void(float)> step) {
  AudioSource* s = AudioSourceReal();
  if (!s) return;
  if (duration <= 0) {
    s->pitch(pitch);
    return;
  }
  tween::Kill(s);
  Ref<AudioSource> ref(s);
  // step receives the source's volume, not its pitch, and is called while the switch is on.
  // Unscaled time keeps the duration the same when the game is slowed or paused.
  tween::Pitch(s, pitch, duration)
      .SetId(kTweenId)
      .SetUnscaled(true)
      .OnUpdate([ref, step = std::move(step)] {
        if (step && ref && SwitchOn()) step(ref->volume());
      })
      .OnComplete([done = std::move(done)] {
        if (done) done();
      });
}

// Tracks are compared by name, so another clip object with the same name neither replaces the
// current one nor alerts the listeners. clip must not be null.
void MusicManager::MakeCurrent(const std::shared_ptr<hs::AudioClip>& clip) {
  if (current_ && (current_ == clip || current_->name() == clip->name())) return;
  current_ = clip;
  // The loop runs over a copy, so a listener may add or remove listeners while it is being called.
  auto listeners = clipChanged_;
  for (auto& [id, fn] : listeners)
    if (fn) fn(clip->name());
}

void MusicManager::Init(std::function<void(bool)> done, std::shared_ptr<hs::AudioClip> clip,
                        bool autoPlay, float) {
  AudioSource* s = AudioSourceReal();
  if (!s) return;
  if (!clip) {
    Log::Warning("[MusicManager] Init: there is no clip to play");
    if (done) done(false);
    return;
  }
  if (!current_) {
    MakeCurrent(clip);
    s->clip(clip);
    if (autoPlay)
      Play(std::move(done), 0, true, 0.5f, 0);
    else if (done)
      done(true);
    return;
  }
  if (current_->name() != clip->name()) {
    Ref<AudioSource> ref(s);
    // The new clip goes in from Stop's callback, after the old track has faded out. With the music
    // switched off and the volume at 0, Stop calls back at once and Play then remembers the start
    // for the switch.
    Stop(
        [ref, done = std::move(done), clip, autoPlay]() mutable {
          AudioSource* src = ref.get();
          if (!src) return;
          // Whatever else held the old track has let go of it by now; its
          // samples go with it.
          if (current_ && current_ != clip) current_->UnloadAudioData();
          MakeCurrent(clip);
          src->clip(clip);
          if (autoPlay)
            Play(std::move(done), 0, true, 0.5f, 0);
          else if (done)
            done(true);
        },
        false, 0.25f);
    return;
  }
  if (autoPlay && !s->isPlaying())
    Play(std::move(done), 0, true, 0.5f, 0);
  else if (done)
    done(true);
}

Routine MusicManager::Load(std::function<void(std::shared_ptr<hs::AudioClip>, FileStatus)> done,
                           std::string name, std::string, bool autoPlay, bool) {
  if (name.empty()) {
    if (MusicManager* m = instance_.get()) Init({}, m->defaultClip, true);
    co_return;
  }
  if (current_ && current_->name() == name) {
    if (autoPlay) Play({}, 0, true, 0.5f, 0);
    if (done) done(current_, FileStatus::Success);
    co_return;
  }
  std::shared_ptr<hs::AudioClip> loaded;
  FileStatus status = FileStatus::Fail;
  co_await FileExtend::DOLoadRes<hs::AudioClip>(
      [&loaded, &status](std::shared_ptr<hs::AudioClip> c, FileStatus st) {
        loaded = std::move(c);
        status = st;
      },
      "tracks/" + name);
  if (loaded && status == FileStatus::Success) {
    // Renamed to the bare name asked for, so that the comparison with current_ above matches on
    // the next Load of the same track.
    loaded->name(name);
    Init(
        [done, loaded, status](bool ok) {
          if (done) done(ok ? loaded : nullptr, status);
        },
        loaded, autoPlay);
  } else if (done) {
    done(nullptr, status);
  }
}

Routine MusicManager::DoPlay(std::string fileName, bool autoPlay, std::function<void(bool)> done) {
  std::shared_ptr<hs::AudioClip> loaded;
  co_await FileExtend::DOLoadRes<hs::AudioClip>(
      [&loaded](std::shared_ptr<hs::AudioClip> c, FileStatus) { loaded = std::move(c); }, fileName);
  if (loaded) Init(std::move(done), loaded, autoPlay);
}

void MusicManager::ResetForTests() {
  current_.reset();
  latency_ = 0;
  waitRoutine_ = {};
  clipChanged_.clear();
  refusedStart_.reset();
}

}  // namespace hs
