#include "game/level/LevelErase.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/Input.h"
#include "engine/platform/ScratchSurface.h"
#include "engine/platform/Screen.h"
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
  for (const auto& s : mainEraseList)
    if (s) s->InputEnabled(!value);
  for (const auto& s : subEraseList)
    if (s) s->InputEnabled(!value);
}

void LevelErase::ShowHintHandler(const EventPayload&) { ShowTargetHint(); }

void LevelErase::Update() {
  if (!isPlaying || isPopup || checkPassCondition) return;

  TrackPointer(platform, virtualKeyPosition);

  if (Input::GetMouseButton(0)) {
    Vec3 w = PointerToWorld({virtualKeyPosition.x, virtualKeyPosition.y, DefaultZ});
    if (eraser) {
      Transform* e = eraser->transform();
      float k = static_cast<float>(elapsedFrames) / static_cast<float>(interpolationFramesCount);
      e->position(Vec3::Lerp(e->position(), w, k));
    }
    elapsedFrames = (elapsedFrames + 1) % (interpolationFramesCount + 1);
  }
  if (Input::GetMouseButtonUp(0)) Judge();
}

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
  if (!multipleChoice) {
    DisplayResult();
    StartRoutine(WaitAnimWin());
  }
  if (!displayErase)
    for (const auto& a : showAnim)
      if (a) PlayAnim(a.get(), "2", false);
}

}  // namespace hs
