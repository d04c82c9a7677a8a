/*
 * Subscribes to the toggle's changes in Start through a Ref tested before each use; switching off
 * does nothing.
 */
#include "game/audio/UIVibrate.h"

#include "engine/platform/Haptics.h"

namespace hs {

void UIVibrate::Start() {
  UIToggle::Start();
  Ref<UIVibrate> self(this);
  OnChangedAction([self](bool on) {
    if (self) self->ToggleVibrate(on);
  });
}

void UIVibrate::ToggleVibrate(bool isOn) {
  if (isOn) Haptics::Vibrate();
}

}  // namespace hs
