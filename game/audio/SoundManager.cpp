#include "game/audio/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/audio/MusicManager.h"
#include "game/ui/UISound.h"

namespace hs {

SoundManager::SoundObj::SoundObj(const std::string& name, Transform* parent) {
  Scene* s = parent ? parent->gameObject()->scene() : Scene::Active();
  if (!s) return;
  GameObject* go = s->CreateGameObject(name, parent);
  gameObject = go;
  audioSource = go->AddComponent<AudioSource>();
}

void SoundManager::Awake() {
  if (instance_ && instance_.get() != this) {
    DestroyImmediate(this);
    return;
  }
  instance_ = this;
  // The widgets' clicks and chimes are ours to play from now on.
  UISound::SetPlayer(&SoundManager::Play);
  if (!parrentTransform) parrentTransform = transform();
  // The intro plays in the first frame: its samples are decoded meanwhile,
  // while the rest of the scene loads (the switches that may silence it are
  // read by then).
  if (!soundIntro.empty() && !allSounds_.count(soundIntro)) {
    intro_ = AudioClip::Load(soundPath + "/" + soundIntro, /*decodeNow=*/false);
    if (intro_) intro_->PrefetchAudioData();
  }
}

void SoundManager::Start() {
  // The table takes the intro being decoded, ahead of the folder's own copy.
  if (intro_ && IntroPlays()) allSounds_.emplace(soundIntro, intro_);
  intro_.reset();
  if (loadAllSoundsAtStart) {
    LoadAllSounds(soundPath);
    for (int i = 0; i < soundObjTempList; ++i)
      soundObjList_.emplace_back("SoundObj", parrentTransform.get());
  }
  if (soundToggle) {
    Ref<SoundManager> self(this);
    soundToggle->onValueChanged.AddListener([self](bool on) {
      if (self) self->ToggleSound(on);
    });
  } else {
    Log::Warning(TAG() + " soundToggle NULL", gameObject());
  }
  if (IntroPlays()) Play(soundIntro);
}

bool SoundManager::IntroPlays() const {
  return !soundIntro.empty() && (!soundToggle || soundToggle->isOn()) && MusicManager::IsOn();
}

void SoundManager::OnDestroy() {
  if (instance_.get() != this) return;
  instance_ = nullptr;
  // The players were this manager's; the loaded clips stay for the process.
  soundObjList_.clear();
}

std::string SoundManager::TAG() {
  return instance_ ? std::string("[") + kTypeName + "] " : std::string();
}

// The switch is tested before the lookup, so nothing is loaded while sound is off. A clip loaded
// here stays in the table, and later calls with that name find it without loading again.
std::shared_ptr<AudioClip> SoundManager::Resolve(const std::string& name) {
  SoundManager* m = instance_.get();
  if (!m || name.empty()) return nullptr;
  if (m->soundToggle && !m->soundToggle->isOn()) return nullptr;
  auto it = allSounds_.find(name);
  if (it == allSounds_.end()) {
    if (auto clip = AudioClip::Load(m->soundPath + "/" + name, /*decodeNow=*/false))
      it = allSounds_.emplace(name, std::move(clip)).first;
  }
  if (it != allSounds_.end()) return it->second;
  Log::Warning(TAG() + " There is no sound file with the name [" + name +
                   "] in any of the Resources folders.\n Check that the spelling of the fileName "
                   "(without the extension) is correct or if the file exists in under a "
                   "Resources folder",
               m->gameObject());
  return nullptr;
}

void SoundManager::Play(const std::string& name) {
  if (auto clip = Resolve(name)) PlayTemp(clip);
}

// An idle player whose source already holds this clip comes first, then the first idle one; the
// result is null when all are busy.
SoundManager::SoundObj* SoundManager::FreePlayer(const std::shared_ptr<AudioClip>& clip) {
  for (SoundObj& o : soundObjList_)
    if (o.audioSource && o.audioSource->clip() == clip && !o.audioSource->isPlaying()) return &o;
  for (SoundObj& o : soundObjList_)
    if (o.audioSource && !o.audioSource->isPlaying()) return &o;
  return nullptr;
}

// With the default pool of 10 all playing, an eleventh sound gets its own temporary player instead
// of cutting one off.
void SoundManager::PlayTemp(const std::shared_ptr<AudioClip>& clip, bool setPos, Vec3 pos) {
  if (!clip) return;
  SoundObj* o = FreePlayer(clip);
  if (!o) {
    PlayClipAt(clip, setPos, pos);
    return;
  }
  if (setPos) o->gameObject->transform()->position(pos);
  o->audioSource->PlayOneShot(clip);
}

AudioSource* SoundManager::TempPlayer(const std::shared_ptr<AudioClip>& clip) {
  SoundManager* m = instance_.get();
  Transform* parent = m ? m->parrentTransform.get() : nullptr;
  SoundObj temp("TempAudio - " + clip->name(), parent);
  if (!temp.audioSource) return nullptr;
  Ref<GameObject> go = temp.gameObject;
  // temp holds just references, so the scene object outlives this function and this call destroys
  // it: the player of a 1.5 s clip goes 1.5 s after its creation. The Ref covers an object that is
  // already gone by then.
  tween::DelayedCall(clip->length(), [go] {
    if (go) Destroy(go.get());
  }).SetTarget(go.get());
  return temp.audioSource.get();
}

void SoundManager::PlayClipAt(const std::shared_ptr<AudioClip>& clip, bool setPos, Vec3 pos) {
  if (!clip) return;
  AudioSource* s = TempPlayer(clip);
  if (!s) return;
  if (setPos) s->transform()->position(pos);
  s->PlayOneShot(clip);
}

void SoundManager::PlayBattle(const std::string& name) {
  auto clip = Resolve(name);
  if (!clip) return;
  // A free pooled player only lets the battle sound through; it does not play it.
  if (!FreePlayer(clip)) return;
  AudioSource* s = TempPlayer(clip);
  if (!s) return;
  s->clip(clip);
  currentBattle_ = s;
  s->Play();
}

void SoundManager::StopBattle() {
  // The reference is empty once the temporary player has been destroyed, so a late call does
  // nothing.
  if (AudioSource* s = currentBattle_.get()) s->Stop();
}

void SoundManager::LoadAllSounds(const std::string& folder) {
  SoundManager* m = instance_.get();
  std::string path = !folder.empty() ? folder : m ? m->soundPath : std::string("Sounds");
  auto clips = AudioClip::LoadAll(path, /*decodeNow=*/false);  // decoded on first play
  if (clips.empty()) {
    Log::Error("[LoadAllSounds] " + path + " is not correct!?");
    return;
  }
  // emplace keeps an entry that is already there, so the prefetched intro and clips loaded by
  // Resolve are not replaced.
  for (auto& c : clips) allSounds_.emplace(c->name(), c);
}

// Switching off stops the latest battle sound; pooled effects already playing run to their end.
void SoundManager::ToggleSound(bool isOn) {
  if (isOn)
    Play("sfx_click");
  else
    StopBattle();
}

void SoundManager::TestComboSound() {
  // Calls PlayTemp directly, so the sound switch is not asked.
  for (auto& [name, clip] : allSounds_) PlayTemp(clip);
}

void SoundManager::ResetForTests() {
  allSounds_.clear();
  soundObjList_.clear();
  currentBattle_ = nullptr;
}

}  // namespace hs
