#pragma once
// LevelMagnifier: the MAGNIFIER kind. The player drags a magnifying glass; the
// answer animations show only inside its lens (a SpriteMask), the question
// animations only outside. Every 1.3 s while the glass rests, whatever target
// lies under the lens centre is reached; with every target reached the mask
// is lifted and the level wins.
//
// Piece fields (besides Level's; listTarget is authored here: each MainItem's
// object carries a collider on one of targetLayer's layers):
//   glass        DragDrop   the draggable glass (autoBack false to let it rest where dropped)
//   magnifier    transform  the lens centre that is tested
//   targetLayer  layer mask layers the lens test sees (a name, names or bits)
// Run time: interval (1.3 s), currentInterval, magnifierScaleUp (1.02), magnifierScale (0.8).
// Bindable methods: RightOption, WrongOption.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "game/level/DragDrop.h"
#include "game/level/Level.h"

namespace hs {

class LevelMagnifier : public Level {
  HS_COMPONENT(LevelMagnifier)

 public:
  Ref<DragDrop> glass;
  Ref<Transform> magnifier;
  LayerMask targetLayer;
  float interval = 1.3f;
  float currentInterval = 0;
  float magnifierScaleUp = 1.02f;
  float magnifierScale = 0.8f;

  void ShowHintHandler(const EventPayload& payload) override;
  bool HasGoal() const override { return true; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace hs
