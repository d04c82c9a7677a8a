#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/audio/SoundManager.h"

namespace hs::test {

// A sound manager that finds no clips: each Play of a name logs one line
// naming it, which tests count.
inline void AddSilentSoundManager(GameObject* host) {
  SoundManager::ResetForTests();
  auto* s = host->AddComponent<SoundManager>();
  s->loadAllSoundsAtStart = false;
  s->soundPath = "NoSounds";
}
inline int PlaysOf(const LogCapture& log, const std::string& name) {
  return log.Count("with the name [" + name + "]");
}

}  // namespace hs::test
