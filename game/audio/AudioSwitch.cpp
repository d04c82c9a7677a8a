/*
 * Reads a switch's state from stored preferences; a missing object counts as off.
 */
#include "game/audio/AudioSwitch.h"

#include "engine/platform/PlayerPrefs.h"

namespace hs {

bool AudioSwitch::IsOn() const {
  GameObject* o = object_.get();
  return o && PlayerPrefs::GetInt(o->name(), 1) == 1;
}

void AudioSwitch::OnChanged(std::function<void(bool)>) const {}

}  // namespace hs
