#pragma once
#include "game/ui/UIToggle.h"

namespace hs {

// The settings switch for vibration: a stored toggle that buzzes once when
// turned on, so the player feels what they chose.
class UIVibrate : public UIToggle {
  HS_COMPONENT(UIVibrate)

 public:
  void ToggleVibrate(bool isOn);

 protected:
  void Start() override;
};

}  // namespace hs
