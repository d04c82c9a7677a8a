#pragma once
// Small props that make a level's scene answer a tempting wrong move, so a
// refused answer gets a reaction (the cat hisses, the egg wobbles) rather than
// silence. Each invokes its `action` list (typically a clip on a skeleton,
// "method": "Play", and the level's WrongOption for the shake and buzz).
//
// DropReaction, on a draggable item (DragDrop):
//   target    transform  where dropping the item is the tempting mistake
//   distance  number 1.2 world units from the target that count as "on it"
//   action    event list invoked when the item is let go that close to the
//             target and, a moment later, the level has not been solved by it
//   (a glass of a magnifier level is a DragDrop too: drop it on a decoy)
//
// ScratchReaction, on a scratch surface (ScratchSurface) that is a decoy:
//   share     number 0.3  erased share at which the scene reacts
//   action    event list, invoked once, on the first release past `share`
//
// TutorialHand, on a level root:
//   hand      object    shown when the first-levels tutorial asks for `step`,
//                       hidden again at the player's first press
//   step      int 1     which tutorial (ShowTutorial's number) shows it
#include "engine/assets/Action.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/EventPayload.h"

namespace hs {

class DragDrop;
class Level;
class ScratchSurface;

class DropReaction : public Component {
  HS_COMPONENT(DropReaction)

 public:
  Ref<Transform> target;
  float distance = 1.2f;
  Action action;

 protected:
  void Start() override;
  void Update() override;

 private:
  Ref<DragDrop> drag_;
  bool wasDragging_ = false;
  float pending_ = -1;  // seconds until the verdict, < 0 when none
};

class ScratchReaction : public Component {
  HS_COMPONENT(ScratchReaction)

 public:
  float share = 0.3f;
  Action action;

 protected:
  void Start() override;
  void Update() override;

 private:
  Ref<ScratchSurface> surface_;
  bool done_ = false;
};

class TutorialHand : public Component {
  HS_COMPONENT(TutorialHand)

 public:
  Ref<GameObject> hand;
  int step = 1;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnShowTutorial(const EventPayload& payload);
  int shownFrame_ = -1;
};

}  // namespace hs
