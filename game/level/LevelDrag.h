#pragma once
// LevelDrag: the DRAG kind. Solved by moving mainDrag near (or far from) a target.
//
// Piece fields (besides Level's):
//   mainDrag           DragDrop     the item to move
//   subDrags           [DragDrop]   decoys and helpers
//   InteractionInfo    DragInterationInfo {target, anims}
//   distance           number 0.3   threshold distance to the target
//   isNear             bool true    true: distance <= threshold; false: >=
//   restrictDirection  int 0        1: item above target (y >=), 2: below (y <=),
//                                   3: left (x <=), 4: right (x >=), other: any side
//   mouseUpDrag        bool true    the poll waits while mainDrag is held
//   isChangePosition   bool false   on success the item jumps to targetChange
//   targetChange       transform
// Run time: interval (1 s), currentInterval, isAnimPlaying, isJudged.
// Bindable methods: RightOption, WrongOption, CheckDrag.
// Events: listens to CheckDrag while active.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/level/DragDrop.h"
#include "game/level/DragInterationInfo.h"
#include "game/level/Level.h"

namespace hs {

class LevelDrag : public Level {
  HS_COMPONENT(LevelDrag)

 public:
  Ref<DragDrop> mainDrag;
  std::vector<Ref<DragDrop>> subDrags;
  DragInterationInfo InteractionInfo;
  float distance = 0.3f;
  bool isNear = true;
  int32_t restrictDirection = 0;
  bool mouseUpDrag = true;
  bool isChangePosition = false;
  Ref<Transform> targetChange;
  float interval = 1;
  float currentInterval = 0;
  bool isAnimPlaying = false;
  // The drop has been accepted; later checks do nothing.
  bool isJudged = false;

  // Judges the main item's place now; on success freezes the items and wins.
  void CheckDrag();
  void CheckDragHandler(const EventPayload&) { CheckDrag(); }
  void ShowHintHandler(const EventPayload& payload) override;
  // Its ordered groups of "2" animations set duration2 (PlayAnimInOrder).
  bool PlaysAnswerAnimation() const override { return false; }
  bool HasGoal() const override { return true; }

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;

  Routine PlayAnimInOrder(std::vector<Ref<SkeletonAnimation>> anims);
  Routine FinishStepByStep();
};

}  // namespace hs
