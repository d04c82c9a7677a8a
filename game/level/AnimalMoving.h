#pragma once
// AnimalMoving: a skeletal character that idles 3 to 8 s, walks one walk cycle,
// and idles again. Put it on the object with the SkeletonAnimation (clips "idle"
// and "walk"). No piece fields.
// Run time: animIdle, animWalk, anim, idleDuration, walkDuration, animalState, currentTime.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/level/AnimalState.h"

namespace hs {

class SkeletonAnimation;

class AnimalMoving : public Component {
  HS_COMPONENT(AnimalMoving)

 public:
  std::string animIdle = "idle";
  std::string animWalk = "walk";
  Ref<SkeletonAnimation> anim;
  float idleDuration = 0;
  float walkDuration = 0;
  AnimalState animalState = AnimalState::IDLE;
  float currentTime = 0;

  // A fresh idle length, uniform in [3, 8] seconds.
  static float RandomIdle();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace hs
