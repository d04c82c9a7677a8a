#pragma once
// LevelFind: the FIND kind. Solved when every required piece of evidence has
// been opened and closed once.
//
// Piece fields (besides Level's):
//   listMainEvidence  [Evidence]  required pieces (hint targets, in order)
//   listSubEvidence   [Evidence]  optional pieces
// Run time: listFindEvidence (required pieces found so far).
// Bindable methods: RightOption, WrongOption.
// Events: listens to FindEvidence and CollectEvidence while active.
#include <vector>

#include "engine/core/Object.h"
#include "game/level/Evidence.h"
#include "game/level/Level.h"

namespace hs {

class LevelFind : public Level {
  HS_COMPONENT(LevelFind)

 public:
  std::vector<Ref<Evidence>> listMainEvidence;
  std::vector<Ref<Evidence>> listSubEvidence;
  std::vector<Ref<Evidence>> listFindEvidence;

  void ShowHintHandler(const EventPayload& payload) override;
  // Only a level that waits for the right answer control plays the "2" phase.
  bool PlaysAnswerAnimation() const override { return multipleChoice; }
  bool HasGoal() const override { return true; }
  void FindEvidenceHandler(const EventPayload& payload);
  void CollectEvidenceHandler(const EventPayload& payload);

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
};

}  // namespace hs
