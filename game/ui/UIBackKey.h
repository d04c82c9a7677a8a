#pragma once
// UIBackKey: Escape (the phone's back key) goes back on the panel on top:
// the one shown last that is still up. Nothing happens without one, nor
// while a full-screen ad is on screen (the key is the ad's then).
#include "engine/core/Component.h"

namespace hs {

class UIBackKey : public Component {
  HS_COMPONENT(UIBackKey)

 public:
  // Runs the top panel's back action; false when no panel is up.
  static bool Back(Scene& scene);

 protected:
  void Update() override;
};

}  // namespace hs
