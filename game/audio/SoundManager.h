#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Toggle.h"

namespace hs {

class Transform;

// Short sound effects by name: a table of clips preloaded from one resource
// folder, a pool of players, and temporary players that go away when their
// clip ends. Also a one-at-a-time battle channel (the victory applause).
class SoundManager : public Component {
  HS_COMPONENT(SoundManager)

 public:
  // One player: its own scene object with an audio source.
  struct SoundObj {
    SoundObj() = default;
    SoundObj(const std::string& name, Transform* parent);
    Ref<GameObject> gameObject;
    Ref<AudioSource> audioSource;
  };

  // Scene settings.
  bool loadAllSoundsAtStart = true;
  std::string soundPath = "Sounds";
  std::string soundIntro = "sfx_intro";
  Ref<Toggle> soundToggle;  // the player's sound switch
  int soundObjTempList = 10;
  Ref<Transform> parrentTransform;  // this object's transform unless set

  static SoundManager* instance() { return instance_.get(); }
  // Loaded clips by name; the first clip of a name wins.
  static std::map<std::string, std::shared_ptr<AudioClip>>& allSounds() { return allSounds_; }
  static std::vector<SoundObj>& soundObjList() { return soundObjList_; }
  static AudioSource* currentBattle() { return currentBattle_.get(); }
  // "[SoundManager] " while a component is registered, else empty.
  static std::string TAG();

  static void Play(const std::string& name);
  // The same, for button bindings.
  void UIPlay(std::string name) { Play(name); }
  static void PlayBattle(const std::string& name);
  static void StopBattle();
  // Every clip of a resource folder (empty: soundPath) into allSounds.
  static void LoadAllSounds(const std::string& folder = {});
  // On a free pooled player, else on a temporary one.
  static void PlayTemp(const std::shared_ptr<AudioClip>& clip, bool setPos = false, Vec3 pos = {});
  static void PlayClipAt(const std::shared_ptr<AudioClip>& clip, bool setPos = false,
                         Vec3 pos = {});
  // The sound switch's handler.
  void ToggleSound(bool isOn);
  // Plays every loaded sound at once (a test aid).
  void TestComboSound();

  // The process-wide state back to its start (tests).
  static void ResetForTests();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Whether Start plays the intro: a name, sound and music on.
  bool IntroPlays() const;
  std::shared_ptr<AudioClip> intro_;  // decoding from Awake, for Start
  // The gates and the lookup shared by Play and PlayBattle; null when nothing
  // should play.
  static std::shared_ptr<AudioClip> Resolve(const std::string& name);
  static SoundObj* FreePlayer(const std::shared_ptr<AudioClip>& clip);
  // A player under the manager that destroys itself after the clip's length.
  static AudioSource* TempPlayer(const std::shared_ptr<AudioClip>& clip);

  static inline Ref<SoundManager> instance_;
  static inline std::map<std::string, std::shared_ptr<AudioClip>> allSounds_;
  static inline std::vector<SoundObj> soundObjList_;
  static inline Ref<AudioSource> currentBattle_;
};

}  // namespace hs
