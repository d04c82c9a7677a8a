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
#include "engine/assets/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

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

}  // namespace hs
