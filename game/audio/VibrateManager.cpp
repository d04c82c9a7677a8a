/*
 * Keeps one live instance in a static reference, claimed in Awake and released in OnDestroy, which
 * the static Haptic consults.
 */
#include "game/audio/VibrateManager.h"

#include "engine/core/Scene.h"
#include "engine/platform/Haptics.h"

namespace hs {

void VibrateManager::Awake() {
  if (instance_ && instance_.get() != this) {
    DestroyImmediate(this);
    return;
  }
  instance_ = this;
}

void VibrateManager::OnDestroy() {
  // A rejected duplicate must not clear the surviving instance's reference.
  if (instance_.get() == this) instance_ = nullptr;
}

void VibrateManager::Haptic() {
  VibrateManager* m = instance_.get();
  if (!m) return;
  if (m->vibrateToggle && !m->vibrateToggle->isOn()) return;
  Haptics::Play(HapticPattern::Success);
}

}  // namespace hs
