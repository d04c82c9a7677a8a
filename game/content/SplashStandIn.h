#pragma once
// SplashStandIn: until the splash screen exists, tells the game core that the
// splash is gone (SplashHide) once the save data is loaded, so the first level
// takes answers. The game core starts with one popup counted open for it.
//
// Scene fields: delay (seconds after the data is loaded, unscaled; default 0).
#include "engine/core/Component.h"

namespace hs {

class SplashStandIn : public Component {
  HS_COMPONENT(SplashStandIn)

 public:
  float delay = 0;
  bool posted = false;

 protected:
  void Awake() override;

 private:
  void OnDataLoaded();
  void Post();
};

}  // namespace hs
