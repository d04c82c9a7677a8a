#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hs {

class GameObject;

// Developer keys for the ads, active in developer mode (--dev) only: F7 runs
// the test interstitial request, F8 the test rewarded request, F9 opens or
// closes the ad timing test panel.
class AdsDevKeys : public Component {
  HS_COMPONENT(AdsDevKeys)

 public:
  // Opens or closes the test panel (made on first use).
  void TogglePanel();
  GameObject* panel() const { return panel_.get(); }

 protected:
  void Update() override;

 private:
  Ref<GameObject> panel_;
};

}  // namespace hs
