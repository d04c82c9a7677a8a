/*
 * Runs a level from activation to its pass report. An accepted right answer stops play, switches
 * the art in DisplayResult and starts WaitAnimWin. DisplayResult has to come first, because it
 * settles duration2, which the win routine then waits on. Hints and goals share listTarget, whose
 * entries carry the chosen and finished flags.
 */
#include "game/level/Level.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundManager.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"

namespace hs {

void Level::OnEnable() {
  DataManager* data = DataManager::Instance();
  std::shared_ptr<StageData> stage = data ? data->CurrentStage() : nullptr;
  if (stage) index = stage->index;
  EventDispatcher::Instance()->RegisterListener(EventID::ShowHint,
                                                EventHandler(this, &Level::OnShowHint));
  // The first two levels show their tutorial until they have been passed once.
  if (stage && data->StagesAsset()) {
    auto locked = [&](int32_t i) {
      // A stage that cannot be found counts as not locked, so it brings up no tutorial.
      auto s = data->StagesAsset()->StageStatus(i);
      return s && !s->isUnlocked;
    };
    if (stage->level == 1 && locked(1))
      PostTutorial(1);
    else if (stage->level == 2 && locked(2))
      PostTutorial(2);
  }
  EventDispatcher::Instance()->PostEvent(EventID::LevelContent);
  if (tick) tick->SetActive(false);
}

void Level::PostTutorial(int which) {
  tween::DelayedCall(
      0.25f, [which] { EventDispatcher::Instance()->PostEvent(EventID::ShowTutorial, which); },
      true)
      .SetTarget(this);
}

void Level::Start() {
  if (MusicManager::IsOn()) MusicManager::UnPause(1.f);
  // From here a right answer counts; while this is false, RightOption only posts a warning and the
  // attempt goes on.
  checkPassCondition = true;
}

void Level::OnDisable() {
  if (EventDispatcher* bus = EventDispatcher::InstanceIfAny())
    bus->RemoveListener(EventID::ShowHint, EventHandler(this, &Level::OnShowHint));
}

void Level::RightOption() {
  if (!isPlaying || isPopup) return;
  Log::Info(std::string("RIGHT ") + (checkPassCondition ? "True" : "False"));
  if (checkPassCondition) {
    // Cleared before the win sequence starts, so a second tap cannot start another one.
    isPlaying = false;
    EventDispatcher::Instance()->PostEvent(EventID::IngameWarning, false);
    SoundManager::Play("Answer_Right");
    DisplayResult();
    StartRoutine(WaitAnimWin());
  } else {
    EventDispatcher::Instance()->PostEvent(EventID::IngameWarning, true);
  }
  if (hint) hint->SetActive(false);
}

// isPlaying stays set, so the player can try again. The sound is left out while a right answer
// would not count either.
void Level::WrongOption() {
  if (!isPlaying || isPopup) return;
  if (checkPassCondition) SoundManager::Play("Answer_Wrong");
  EventDispatcher::Instance()->PostEvent(EventID::IngameWarning, true);
}

void Level::SetPopup(bool value) { isPopup = value; }

void Level::ShowHintObject() {
  if (hint) hint->SetActive(true);
}

void Level::ShowHintHandler(const EventPayload&) {
  ShowHintObject();
  EventDispatcher::Instance()->PostEvent(EventID::HintTextContent, 0);
}

void Level::ShowTargetHint() {
  ShowHintObject();
  for (MainItem& item : listTarget) {
    // Takes the first unfinished target in list order: with 0 finished and 1 and 2 open, target 1
    // is hinted. Asking again before it is reached picks the same one.
    if (item.isFinish) continue;
    item.isHintChosen = true;
    ShowHintMarker(item.transform.get(), true);
    EventDispatcher::Instance()->PostEvent(EventID::HintTextContent, item.index);
    return;
  }
}

GameObject* Level::HintMarker(const Transform* target) {
  if (!target || target->childCount() == 0) return nullptr;
  GameObject* last = target->GetChild(target->childCount() - 1)->gameObject();
  return last->GetComponent<SpriteRenderer>() ? last : nullptr;
}

void Level::ShowHintMarker(const Transform* target, bool show) {
  if (GameObject* marker = HintMarker(target)) marker->SetActive(show);
}

void Level::ReachTarget(const Transform* target) {
  for (MainItem& item : listTarget) {
    // The null check matters because TargetsFrom keeps entries with no transform, and a null
    // target would otherwise mark those as finished.
    if (!target || item.transform.get() != target) continue;
    item.isHintChosen = false;
    item.isFinish = true;
    ShowHintMarker(target, false);
  }
}

// Relies on ReachTarget having cleared isHintChosen for the reached target. An empty list counts
// as all finished and posts nothing.
void Level::CheckHintChosenAndFinish() {
  bool allFinished = true, anyChosen = false;
  for (const MainItem& item : listTarget) {
    allFinished = allFinished && item.isFinish;
    anyChosen = anyChosen || item.isHintChosen;
  }
  if (!allFinished && !anyChosen) EventDispatcher::Instance()->PostEvent(EventID::HintRemain);
}

void Level::CollectItem(int slot) {
  SoundManager::Play("Collect");
  // The sound has already played by now; a bad slot only costs the tray picture.
  if (!collectionGroup || slot < 0 || slot >= collectionGroup->childCount()) {
    Log::Warning("[Level] No tray slot " + std::to_string(slot), this);
    return;
  }
  Transform* holder = collectionGroup->GetChild(slot);
  if (holder->childCount() > 0) holder->GetChild(0)->gameObject()->SetActive(true);
}

bool Level::PlayAnim(SkeletonAnimation* anim, const std::string& name, bool loop, float speed) {
  if (!anim) return false;
  if (!anim->HasAnimation(name)) {
    Log::Warning("[Level] " + anim->gameObject()->name() + " has no animation \"" + name + "\"",
                 anim);
    return false;
  }
  // Only a negative speed leaves the time scale untouched; 0 is a real value and is applied.
  if (speed >= 0) anim->timeScale(speed);
  anim->SetAnimation(0, name, loop);
  return true;
}

float Level::AnimDuration(const SkeletonAnimation* anim, const std::string& name) {
  if (!anim) return 0;
  std::optional<float> d = anim->Duration(name);
  if (!d) {
    Log::Warning("[Level] " + anim->gameObject()->name() + " has no animation \"" + name + "\"",
                 anim);
    return 0;
  }
  return std::max(0.f, *d);
}

void Level::DisplayResult() {
  for (auto& a : showAnim)
    if (a) a->gameObject()->SetActive(true);
  for (auto& s : showArt)
    if (s) s->gameObject()->SetActive(true);
  for (auto& s : hideArt)
    if (s) s->gameObject()->SetActive(false);
  for (auto& a : hideAnim)
    if (a) a->gameObject()->SetActive(false);

  if (PlaysAnswerAnimation()) {
    // Ends up as the longest "2" that played: clips of 1.2 s and 0.8 s give 1.2. A kind that opts
    // out keeps the duration2 it already has.
    duration2 = 0;
    for (auto& a : showAnim) {
      if (!a || !PlayAnim(a.get(), "2", false)) continue;
      duration2 = std::max(duration2, AnimDuration(a.get(), "2"));
    }
  }
  StartRoutine(DisplayAnim(duration2));
}

Routine Level::DisplayAnim(float duration) {
  co_await WaitSeconds(duration);
  for (auto& a : showAnim)
    if (a) PlayAnim(a.get(), "3", true);
}

// With duration2 at 1.2 and duration3() at 2, the victory sound comes at 1.2 s and the pass report
// at 3.2 s.
Routine Level::WaitAnimWin() {
  co_await WaitSeconds(duration2);
  if (MusicManager::IsOn()) MusicManager::Pause();
  SoundManager::Play("Victory");
  ShowTick();
  co_await WaitSeconds(duration3());
  EventDispatcher::Instance()->PostEvent(EventID::OnCheckLevelPass, passPayload);
}

void Level::ShowTick() {
  if (!tick) return;
  tick->SetActive(true);
  Ref<GameObject> t = tick;
  tween::DelayedCall(
      1.f,
      [t] {
        if (t) t->SetActive(false);
      },
      true)
      .SetTarget(this);
}

float Level::duration3() const {
  float total = 0;
  for (const auto& a : showAnim) {
    if (!a || !a->HasAnimation("3")) {
      Log::Warning("[Level] a show animation has no animation \"3\"", this);
      continue;
    }
    // The extra time is added at every step, after the max. With 0.5 extra, clips of 2 s and then
    // 1 s give 2.5, then 3.0; in the other order they give 1.5, then 2.5. No usable clip gives 0.
    total = std::max(total, AnimDuration(a.get(), "3")) + timeAppearPopupWin;
  }
  return total;
}

}  // namespace hs
