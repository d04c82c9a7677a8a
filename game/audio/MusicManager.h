#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/data/FileStatus.h"
#include "game/ui/UIToggle.h"

namespace hs {

// The background music: one audio source, volume fades by tweens. Every
// operation is static and acts on the registered component (nothing happens
// without one). A start is silent and fades up only once the source really
// plays.
class MusicManager : public Component {
  HS_COMPONENT(MusicManager)

 public:
  // Scene settings.
  Ref<AudioSource> audioSourceReal;  // the source on the same object when empty
  std::shared_ptr<hs::AudioClip> defaultClip;
  Ref<UIToggle> musicToggle;  // the player's music switch, which stores its own state
  float maxVolume = 0.75f;

  // Every tween on the source carries this id.
  static constexpr const char* kTweenId = "AudioSourceReal";
  // Game seconds a start may take before it counts as failed.
  static constexpr float kStartTimeout = 5.f;

  static MusicManager* instance() { return instance_.get(); }
  static AudioSource* AudioSourceReal();
  // The current track (set by Init).
  static const std::shared_ptr<hs::AudioClip>& AudioClip() { return current_; }
  // Raised with the new name when the current track changes to another name.
  using ClipChanged = std::function<void(const std::string&)>;
  static int AddOnClipChanged(ClipChanged fn);
  static void RemoveOnClipChanged(int id);
  // Playing time past the requested start that must pass before a start counts.
  static float latency() { return latency_; }
  static void latency(float seconds) { latency_ = seconds; }

  static bool IsPlaying();
  // True without a music switch, else the switch's state.
  static bool IsOn();
  // maxVolume of the registered component, 1 without one.
  static float MaxVolume();

  static void Play(std::function<void(bool)> done = {}, float time = 0, bool loop = true,
                   float fadeTime = 0.5f, float delay = 0);
  static void Pause();
  static void UnPause(float fadeTime);
  // `pitch`: the pitch follows the volume down during the fade.
  static void Stop(std::function<void()> done = {}, bool pitch = false, float fadeTime = 0);
  static void FadeIn(std::function<void()> done, float volume, float fadeTime);
  static void FadeOut(std::function<void()> done, float fadeTime);
  static void SetPitch(float pitch, float duration, std::function<void()> done = {},
                       std::function<void(float)> step = {});
  // Makes `clip` the current track (fadeTime is not used).
  static void Init(std::function<void(bool)> done, std::shared_ptr<hs::AudioClip> clip,
                   bool autoPlay, float fadeTime = 0);
  // Routines: start them on a component of your own. `address` and `download`
  // are not used.
  static Routine Load(std::function<void(std::shared_ptr<hs::AudioClip>, FileStatus)> done,
                      std::string name, std::string address = {}, bool autoPlay = true,
                      bool download = false);
  static Routine DoPlay(std::string fileName, bool autoPlay, std::function<void(bool)> done);

  // The music switch's handler (registered before the first frame).
  void OnMusicToggle(bool isOn);

  // The process-wide state back to its start (tests).
  static void ResetForTests();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static bool SwitchOn();  // a music switch is set and on
  static void MakeCurrent(const std::shared_ptr<hs::AudioClip>& clip);
  static void WaitAudioPlay(std::function<void(bool)> done, float time, float fadeTime);
  static Routine DoWaitAudioPlay(std::function<void(bool)> done, float time, float fadeTime);

  // A start the switch refused; switching music on makes it.
  struct RefusedStart {
    float time;
    bool loop;
    float fadeTime;
  };
  static inline std::optional<RefusedStart> refusedStart_;
  static inline Ref<MusicManager> instance_;
  static inline std::shared_ptr<hs::AudioClip> current_;
  static inline float latency_ = 0;
  static inline RoutineHandle waitRoutine_;
  static inline std::vector<std::pair<int, ClipChanged>> clipChanged_;
  static inline int nextListener_ = 0;
};

}  // namespace hs
