#pragma once
// WrongShake: the wrong-answer effect of the game scene. The level manager
// shows the effect object for a while after a wrong answer; on every showing
// this shakes the level for a moment, buzzes (behind the vibration switch) and
// pops a small mark that goes away again quickly, so a refused answer is felt
// without covering the scene's own reaction.
//
// Scene fields:
//   target    transform   what shakes (the level root)
//   mark      object      popped in and hidden after `markTime`
//   shakeTime number 0.35 seconds
//   strength  number 0.12 world units at the start, fading out
//   markTime  number 0.6  seconds
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace hs {

class WrongShake : public Component {
  HS_COMPONENT(WrongShake)

 public:
  Ref<Transform> target;
  Ref<GameObject> mark;
  float shakeTime = 0.35f;
  float strength = 0.12f;
  float markTime = 0.6f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Settle();
  float t_ = -1;
  Vec3 home_;
  bool shaking_ = false;
};

}  // namespace hs
