#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Transient.h"

namespace hs {

// Plays clips: one main clip (which may loop, be paused and moved in) and any
// number of one-shots on top. Volume and pitch apply to all of them; pitch
// changes speed and key together, as on a record player.
class AudioSource : public Component {
  HS_COMPONENT(AudioSource)

 public:
  AudioSource() = default;
  // A copy takes the settings, not what is playing (the playing state is
  // transient).
  AudioSource(const AudioSource&) = default;
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Changing the clip stops the main voice.
  void clip(std::shared_ptr<AudioClip> c);
  float volume() const { return volume_; }
  void volume(float v);  // 0..1
  float pitch() const { return pitch_; }
  void pitch(float p);  // 0..3
  bool loop() const { return loop_; }
  void loop(bool l);
  bool playOnAwake() const { return playOnAwake_; }
  void playOnAwake(bool p) { playOnAwake_ = p; }

  // Position of the main clip in seconds. Written while stopped, it is where
  // the next Play starts; a Play without it starts from the beginning.
  float time() const;
  void time(float seconds);

  // The main clip runs, or a one-shot is still sounding; false while paused.
  bool isPlaying() const;
  bool isPaused() const;
  int oneShotCount() const;
  // The clip last started with PlayOneShot (whether or not it still sounds).
  const std::shared_ptr<AudioClip>& lastOneShot() const { return lastOneShot_; }

  void Play();
  // Plays `clip` once on top of whatever plays, at volume x volumeScale.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.f);
  void Pause();
  // Resumes after Pause; does nothing otherwise.
  void UnPause();
  // Stops the main clip and every one-shot; the position goes back to 0.
  void Stop();

 protected:
  void Awake() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  AudioMixer::Id Channel();
  void PushParams();
  bool CanPlay(const char* what);

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1, pitch_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = false;
  Transient<std::shared_ptr<AudioClip>> lastOneShot_;
  TransientValue<AudioMixer::Id> channel_;
  TransientValue<bool> seeked_;           // time was written since the last Play
  TransientValue<int, -1> startedFrame_;  // the headless clock skips the frame a sound starts in
};

}  // namespace hs
