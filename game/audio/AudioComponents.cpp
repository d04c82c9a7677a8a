#include "game/audio/AudioComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClipField.h"
#include "game/audio/AudioSwitch.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundManager.h"
#include "game/audio/VibrateManager.h"

namespace hs {

// A switch field is the path of the switch's object ("Canvas/Settings/Music").
template <>
struct FieldTraits<AudioSwitch> {
  static bool Read(const Value& v, AudioSwitch& out, const FieldContext& ctx) {
    out.object(nullptr);
    if (v.IsNull()) return true;
    if (!v.IsString()) return ctx.TypeError("a reference path", v);
    AudioSwitch* slot = &out;
    ctx.DeferRef(v.AsString(), [slot](GameObject* g, Component*) {
      slot->object(g);
      return std::string();
    });
    return true;
  }
};

void RegisterGameAudioComponents(ComponentRegistry& r) {
  r.Add<MusicManager>()
      .Field("audioSourceReal", &MusicManager::audioSourceReal)
      .Field("defaultClip", &MusicManager::defaultClip)
      .Field("musicToggle", &MusicManager::musicToggle)
      .Field("maxVolume", &MusicManager::maxVolume)
      .Method("OnMusicToggle", &MusicManager::OnMusicToggle);
  r.Add<SoundManager>()
      .Field("loadAllSoundsAtStart", &SoundManager::loadAllSoundsAtStart)
      .Field("soundPath", &SoundManager::soundPath)
      .Field("soundIntro", &SoundManager::soundIntro)
      .Field("soundToggle", &SoundManager::soundToggle)
      .Field("soundObjTempList", &SoundManager::soundObjTempList)
      .Field("parrentTransform", &SoundManager::parrentTransform)
      .Method("UIPlay", &SoundManager::UIPlay)
      .Method("ToggleSound", &SoundManager::ToggleSound)
      .Method("TestComboSound", &SoundManager::TestComboSound);
  r.Add<VibrateManager>().Field("vibrateToggle", &VibrateManager::vibrateToggle);
}

}  // namespace hs
