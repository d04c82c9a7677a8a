#pragma once
// LevelCreativeOne: the OPTION kind. The first pick always loses, the next one
// always wins, whichever option is tapped; unless the piece names the option
// that wins: then that one wins, at any pick, and every other one loses. A
// pick tapped while a losing pick still plays is heard at once (the button
// sound) and taken as soon as the loss has played out; the last such tap
// counts. While the winning pick plays, taps do nothing.
//
// Piece fields (besides Level's):
//   optionCount     int                  options numbered 1..optionCount
//   optionAnimMain  SkeletonAnimation    main skeleton, one clip per option ("1", "2", ...)
//   optionAnimSub   SkeletonAnimation    second skeleton, also clips "1", "2", ...
//   optionAnimLose  [WinLoseAnim {anim, animName, isShow, delay}]  after a losing pick
//   optionAnimWin   [WinLoseAnim]        after the winning pick
//   winningOption   int 0                the option that wins (1..optionCount); 0: any second pick
//   variant         int 1                the `type` field: presentation variant 1 or 2 (2: main
//                                        plays at speed 2); "type" names the component in a file
// Run time: step, isDisplay, randomLose (1), timeScale.
// Bindable methods: ChoseOption(int option), ChoseOptionDefault, RightOption, WrongOption.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "game/level/Level.h"
#include "game/level/WinLoseAnim.h"

namespace hs {

class LevelCreativeOne : public Level {
  HS_COMPONENT(LevelCreativeOne)

 public:
  int32_t optionCount = 0;
  Ref<SkeletonAnimation> optionAnimMain;
  Ref<SkeletonAnimation> optionAnimSub;
  std::vector<WinLoseAnim> optionAnimLose;
  std::vector<WinLoseAnim> optionAnimWin;
  int32_t type = 1;
  int32_t winningOption = 0;
  int32_t step = 0;
  bool isDisplay = false;
  int32_t randomLose = 1;
  float timeScale = 1;

  void ChoseOption(int index);
  void ChoseOptionDefault();
  // The pick held for the end of the losing display: an option's number,
  // kDefaultPick, or 0 for none.
  static constexpr int kDefaultPick = -1;
  int pendingPick() const { return pendingPick_; }
  void DisplayOption(int index, bool win);
  // Whether picking `index` now wins.
  bool Wins(int index) const;
  // The neighbour whose animation the sub skeleton plays (wraps around).
  int SubOption(int index, bool win) const;

  // A hint shows the hint object only: the options have no hint text.
  void ShowHintHandler(const EventPayload&) override { ShowHintObject(); }
  // The picks play their own animations.
  bool PlaysAnswerAnimation() const override { return false; }
  bool ShowingOutcome() const override { return isDisplay; }

 protected:
  void Start() override;
  Routine DisplayResultAnim(float d, bool win);

 private:
  bool CanPick() const { return isPlaying && !isPopup && !isDisplay; }
  // An option's number or kDefaultPick; `sound`: the tap has not been heard yet.
  void Pick(int pick, bool sound);
  int pendingPick_ = 0;
  bool winPlaying_ = false;  // the pick on display is the winning one
};

}  // namespace hs
