#pragma once
#include "engine/core/Component.h"
#include "game/ui/UIToggle.h"

namespace hs {

// The haptic pulse of a won level, behind the player's vibration switch.
class VibrateManager : public Component {
  HS_COMPONENT(VibrateManager)

 public:
  Ref<UIToggle> vibrateToggle;  // optional

  static VibrateManager* instance() { return instance_.get(); }
  // The "success" pattern, when vibration is on (or has no switch).
  static void Haptic();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline Ref<VibrateManager> instance_;
};

}  // namespace hs
