#pragma once
// TutorialHand, on the root of one of the first levels: a hand that shows the
// gesture the level wants until the player makes a move.
//
// Piece fields:
//   hand  object  shown when the first-levels tutorial asks for `step`
//   step  int 1   which tutorial (ShowTutorial's number) shows it
//
// The hand shows only while the level takes input (no popup over it, not yet
// solved): asked for under the splash or the daily reward, it waits for them
// to close. It goes for good at the first press that reaches the level (and
// never comes if one did before it was asked for); a press the interface
// takes (a popup's button, the HUD) does not count.
// On a drag level the hand mimes the drag itself, from the main item to its
// target wherever they are, and an animation authored on it is stopped;
// elsewhere its own animation plays.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerRouter.h"
#include "game/core/EventPayload.h"

namespace hs {

class Level;

class TutorialHand : public Component {
  HS_COMPONENT(TutorialHand)

 public:
  Ref<GameObject> hand;
  int step = 1;

  // One drag mime: press on the item, carry it, let go on the target, rest.
  static constexpr float kPressTime = 0.35f;
  static constexpr float kCarryTime = 1.1f;
  static constexpr float kReleaseTime = 0.2f;
  static constexpr float kRestTime = 0.75f;
  static constexpr float kDragLoop = kPressTime + kCarryTime + kReleaseTime + kRestTime;

  // Where the fingertip of the hand is (world), for the drag mime and tests.
  Vec2 Fingertip() const;
  // The lesson was asked for and the player has not moved yet.
  bool waiting() const { return asked_ && !done_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnShowTutorial(const EventPayload& payload);
  void OnPointer(const PointerRouter::Signal& signal);
  bool LevelTakesInput() const;
  // Places the hand on the drag path at `t` seconds into the loop.
  void MimeDrag(float t);
  // The fingertip's offset from the hand's position at scale 1.
  Vec2 TipOffset() const;

  Ref<Level> level_;
  Ref<Transform> dragFrom_;
  Ref<Transform> dragTo_;
  PointerRouter::Watch watch_;
  bool asked_ = false;
  bool done_ = false;
  float mimeTime_ = 0;
};

}  // namespace hs
