#pragma once
#include "engine/core/Component.h"

namespace hs {

// Recycles its own object through the ObjectPool `timeExist` seconds after it
// became active (a copy the pool did not hand out is destroyed instead).
class SelfRecycle : public Component {
  HS_COMPONENT(SelfRecycle)

 public:
  float timeExist = 0;    // seconds (scene setting)
  float currentTime = 0;  // seconds left

 protected:
  void OnEnable() override;
  void LateUpdate() override;
};

}  // namespace hs
