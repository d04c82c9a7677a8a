/*
 * Connects the names used in scene files to members of the audio components, so that a scene can
 * fill in their settings and bind events to their handlers. A C++ member may be renamed, but its
 * quoted name must keep matching the scene files.
 */
#include "game/audio/AudioComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClipField.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundManager.h"
#include "game/audio/UIVibrate.h"
#include "game/audio/VibrateManager.h"

namespace hs {

void RegisterGameAudioComponents(ComponentRegistry& r) {
  r.Add<MusicManager>()
      .Field("audioSourceReal", &MusicManager::audioSourceReal)
      .Field("defaultClip", &MusicManager::defaultClip)
      .Field("musicToggle", &MusicManager::musicToggle)
      .Field("maxVolume", &MusicManager::maxVolume)
      .Method("OnMusicToggle", &MusicManager::OnMusicToggle);
  // UIPlay stands in for the static Play, which gives button bindings an instance method to call.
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
  // Base names UIToggle as the parent type, so just the method specific to UIVibrate is listed.
  r.Add<UIVibrate>().Base<UIToggle>().Method("ToggleVibrate", &UIVibrate::ToggleVibrate);
}

}  // namespace hs
