#pragma once
// Level: the root component of a level piece, and the NORMAL kind itself.
//
// Piece fields:
//   timeAppearPopupWin  number   extra wait per show animation before the pass report
//   multipleChoice      bool     (other kinds) reaching the goal only makes RightOption valid
//   tick                object   check mark shown for 1 s at the win
//   showAnim, hideAnim  [SkeletonAnimation]  answer / question animations
//   showArt, hideArt    [SpriteRenderer]     answer / question pictures
//   hint                object   shown when a hint is taken, hidden after a right answer
//   listTarget          [MainItem {transform, index}]  hint targets (the magnifier kind
//                                authors them; drag, erase and find build their own)
//   collectionGroup     transform  tray: child i holds, as its first child, target i's picture
// Run-time fields (also readable): index, isPopup, isPlaying, checkPassCondition,
// levelType, duration2.
// Bindable methods: RightOption, WrongOption.
// Events: posts LevelContent, ShowTutorial, IngameWarning, HintTextContent,
// HintRemain, OnCheckLevelPass; listens to ShowHint while active.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/EventPayload.h"
#include "game/level/LevelType.h"
#include "game/level/MainItem.h"

namespace hs {

class SkeletonAnimation;
class SpriteRenderer;

class Level : public Component {
  HS_COMPONENT(Level)

 public:
  // Piece.
  float timeAppearPopupWin = 0;
  bool multipleChoice = false;
  Ref<GameObject> tick;
  std::vector<Ref<SkeletonAnimation>> showAnim;
  std::vector<Ref<SkeletonAnimation>> hideAnim;
  std::vector<Ref<SpriteRenderer>> showArt;
  std::vector<Ref<SpriteRenderer>> hideArt;
  Ref<GameObject> hint;
  std::vector<MainItem> listTarget;
  Ref<Transform> collectionGroup;

  // Run time.
  int32_t index = 0;
  bool isPopup = false;
  bool isPlaying = true;
  bool checkPassCondition = false;
  LevelType levelType = LevelType::NORMAL;
  float duration2 = 0;
  // What the pass report carries (a line level's CheckData; empty otherwise).
  EventPayload passPayload;

  // Answer controls.
  void RightOption();
  void WrongOption();

  // What a kind changes (each overrides what differs from the NORMAL kind).
  // The bus's ShowHint: here the hint object and hint text 0.
  virtual void ShowHintHandler(const EventPayload& payload);
  // The game core covers or uncovers the level.
  virtual void SetPopup(bool value);
  // Whether the result display plays the answer animations' "2" and times
  // duration2 by them (the drag kind times its own, the option kind plays its own).
  virtual bool PlaysAnswerAnimation() const { return true; }
  // Whether the kind has a goal of its own to reach (drag, erase, find,
  // magnifier), which checkPassCondition then tells; the answer kinds take a
  // right answer control.
  virtual bool HasGoal() const { return false; }
  // Whether the level is still showing what a pick did, and takes no answer yet.
  virtual bool ShowingOutcome() const { return false; }

  // The goal has been reached and wins by itself (without multipleChoice).
  bool GoalWon() const { return HasGoal() && checkPassCondition && !multipleChoice; }

  // Switches the art to the answer and plays the answer animations.
  void DisplayResult();
  // The win sequence: victory sound, tick, pass report.
  Routine WaitAnimWin();
  // Wait between the victory sound and the pass report.
  float duration3() const;
  // Posts HintRemain when the hinted target has been reached and others remain.
  void CheckHintChosenAndFinish();
  // Plays "Collect" and shows tray slot `index`.
  void CollectItem(int index);

  // Shared by the target kinds (drag, erase, find, magnifier).
  // The hint that points at the first unreached target.
  void ShowTargetHint();
  // Marks the target whose transform is `target` reached and hides its marker.
  void ReachTarget(const Transform* target);
  // The hint marker of a target: the last child, when it carries a sprite renderer.
  static GameObject* HintMarker(const Transform* target);
  // Sets the marker of `target` active or inactive, when there is one.
  static void ShowHintMarker(const Transform* target, bool show);

  // Plays a named animation on track 0 (at `speed` when given); a missing
  // skeleton is skipped, a missing clip logged and skipped.
  static bool PlayAnim(SkeletonAnimation* anim, const std::string& name, bool loop,
                       float speed = -1);
  // The clip's length, never below 0; 0 and a log line when there is no such clip.
  static float AnimDuration(const SkeletonAnimation* anim, const std::string& name);

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  Routine DisplayAnim(float duration);
  // Shows the tick for a second after the victory sound.
  void ShowTick();
  // The hint object becomes active, when there is one.
  void ShowHintObject();
  // listTarget becomes one hint target per entry of `items` (references to
  // objects or components), in order; a missing one keeps its place.
  template <class List>
  void TargetsFrom(const List& items) {
    listTarget.clear();
    int32_t i = 0;
    for (const auto& it : items) {
      MainItem item;
      item.transform = it ? it->transform() : nullptr;
      item.index = i++;
      listTarget.push_back(item);
    }
  }

 private:
  void OnShowHint(const EventPayload& payload) { ShowHintHandler(payload); }
  void PostTutorial(int which);
};

}  // namespace hs
