/*
 * Lets the player rub surfaces off and judges them each time the pointer is released. Update
 * follows the pointer, moves the eraser picture and calls Judge on release; a failed judgement
 * leaves the level open for another stroke. Popups and held items both block scratching, and they
 * meet in ApplyInput, which switches the surfaces on or off. Once checkPassCondition is true,
 * Update does no more judging.
 */
#include "game/level/LevelErase.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scratch/ScratchSurface.h"
#include "game/core/EventDispatcher.h"
#include "game/level/LevelPointer.h"

namespace hs {

void LevelErase::OnEnable() {
  Level::OnEnable();
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->RegisterListener(EventID::IsDrag, EventHandler(this, &LevelErase::IsDragHandler));
  bus->RegisterListener(EventID::CheckDrag, EventHandler(this, &LevelErase::CheckDragHandler));
}

void LevelErase::OnDisable() {
  Level::OnDisable();
  if (EventDispatcher* bus = EventDispatcher::InstanceIfAny()) {
    bus->RemoveListener(EventID::IsDrag, EventHandler(this, &LevelErase::IsDragHandler));
    bus->RemoveListener(EventID::CheckDrag, EventHandler(this, &LevelErase::CheckDragHandler));
  }
}

void LevelErase::Start() {
  Level::Start();
  if (eraser) eraser->SetActive(false);
  platform = Application::platform();
  checkPassCondition = false;
  levelType = LevelType::ERASE;
  TargetsFrom(mainEraseList);
}

void LevelErase::SetPopup(bool value) {
  isPopup = value;
  ApplyInput();
}

// Letting go does not restore pressSeen_, so a new press has to begin before a release can be
// judged.
void LevelErase::HoldItem(bool held) {
  itemHeld_ = held;
  if (held) pressSeen_ = false;  // that press belongs to the item
  ApplyInput();
}

// Input needs both blocks gone: closing a popup while an item is still held leaves the surfaces
// off.
void LevelErase::ApplyInput() {
  const bool on = !isPopup && !itemHeld_;
  for (const auto& s : mainEraseList)
    if (s) s->InputEnabled(on);
  for (const auto& s : subEraseList)
    if (s) s->InputEnabled(on);
}

void LevelErase::ShowHintHandler(const EventPayload&) { ShowTargetHint(); }

void LevelErase::Update() {
  // Covers an item that is dropped without a CheckDrag event. The rest of Update still runs in
  // this frame, but pressSeen_ is false and so the drop is not judged as a scratch.
  if (itemHeld_ && !Input::GetMouseButton(0)) HoldItem(false);
  if (!isPlaying || isPopup || itemHeld_ || checkPassCondition) return;

  TrackPointer(platform, virtualKeyPosition);
  // A press that began before the level took answers (the tap that opened it,
  // a finger held through a popup) is not a scratch of this level.
  if (Input::GetMouseButtonDown(0)) pressSeen_ = true;
  if (!pressSeen_) return;

  if (Input::GetMouseButton(0)) {
    Vec3 w = PointerToWorld({virtualKeyPosition.x, virtualKeyPosition.y, DefaultZ});
    if (eraser) {
      Transform* e = eraser->transform();
      // The share of the remaining gap covered per frame grows with the counter: 9 of 45 gives
      // 0.2, and 45 of 45 puts the eraser on the pointer, after which the counter wraps to 0. The
      // casts keep the division from truncating to 0.
      float k = static_cast<float>(elapsedFrames) / static_cast<float>(interpolationFramesCount);
      e->position(Vec3::Lerp(e->position(), w, k));
    }
    elapsedFrames = (elapsedFrames + 1) % (interpolationFramesCount + 1);
  }
  if (Input::GetMouseButtonUp(0)) {
    pressSeen_ = false;
    Judge();
  }
}

// Starts from a pass and lets any surface that falls short undo it. The loop goes on after a
// failure so that the others still report their targets: with percentpass 0.5, progress of 0.7 and
// 0.4 reaches the first target but does not pass the level. Exactly 0.5 is enough.
void LevelErase::Judge() {
  checkPassCondition = true;
  for (const auto& s : mainEraseList) {
    if (!displayErase) percentpass = 0.001f;  // any scratch at all
    if (!s) continue;
    if (s->EraseProgress() < percentpass) {
      checkPassCondition = false;
      continue;
    }
    ReachTarget(s->transform());
  }
  CheckHintChosenAndFinish();
  if (!checkPassCondition) return;

  for (const auto& s : mainEraseList)
    if (s) s->Clear();
  for (const auto& s : subEraseList)
    if (s) s->Clear();
  if (eraser) eraser->SetActive(false);
  // With multipleChoice the goal is met but the result is not shown from here.
  if (!multipleChoice) {
    DisplayResult();
    StartRoutine(WaitAnimWin());
  }
  if (!displayErase)
    for (const auto& a : showAnim)
      if (a) PlayAnim(a.get(), "2", false);
}

}  // namespace hs
