/*
 * Tracks which required pieces of evidence have been found and ends the level when none are left.
 * It works on two events: FindEvidence moves a piece from listMainEvidence to listFindEvidence,
 * and CollectEvidence checks whether the main list is empty. The find has to come before the
 * collect of the same piece, or the last one would still count as outstanding. Both handlers are
 * registered only while the level is enabled.
 */
#include "game/level/LevelFind.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/core/EventDispatcher.h"

namespace hs {

void LevelFind::OnEnable() {
  Level::OnEnable();
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->RegisterListener(EventID::FindEvidence, EventHandler(this, &LevelFind::FindEvidenceHandler));
  bus->RegisterListener(EventID::CollectEvidence,
                        EventHandler(this, &LevelFind::CollectEvidenceHandler));
}

void LevelFind::OnDisable() {
  Level::OnDisable();
  if (EventDispatcher* bus = EventDispatcher::InstanceIfAny()) {
    bus->RemoveListener(EventID::FindEvidence, EventHandler(this, &LevelFind::FindEvidenceHandler));
    bus->RemoveListener(EventID::CollectEvidence,
                        EventHandler(this, &LevelFind::CollectEvidenceHandler));
  }
}

void LevelFind::Start() {
  Level::Start();
  listFindEvidence.clear();
  checkPassCondition = false;
  levelType = LevelType::FIND;
  TargetsFrom(listMainEvidence);
}

void LevelFind::ShowHintHandler(const EventPayload&) { ShowTargetHint(); }

void LevelFind::FindEvidenceHandler(const EventPayload& payload) {
  Evidence* piece = payload.AsComponent<Evidence>();
  // The test on piece keeps a payload without Evidence from matching an empty slot in the list.
  auto it = std::find_if(listMainEvidence.begin(), listMainEvidence.end(),
                         [piece](const Ref<Evidence>& e) { return piece && e.get() == piece; });
  if (it == listMainEvidence.end()) return;  // a sub piece, or one found already
  // The iterator is used again for the erase, so neither of these two calls may change
  // listMainEvidence.
  ReachTarget(piece->transform());
  CheckHintChosenAndFinish();
  listMainEvidence.erase(it);
  listFindEvidence.push_back(piece);
}

void LevelFind::CollectEvidenceHandler(const EventPayload& payload) {
  Evidence* piece = payload.AsComponent<Evidence>();
  if (!piece) return;
  if (collectionGroup) {
    for (const MainItem& item : listTarget) {
      if (item.transform.get() != piece->transform()) continue;
      piece->gameObject()->SetActive(false);
      CollectItem(item.index);
    }
  }
  // This also runs when an optional piece is collected, so it can be posted with the required
  // count unchanged.
  if (!listMainEvidence.empty()) {
    EventDispatcher::Instance()->PostEvent(EventID::HintRemain);
    return;
  }
  checkPassCondition = true;
  if (multipleChoice) return;  // the right answer control wins now
  for (auto* list : {&listMainEvidence, &listSubEvidence, &listFindEvidence})
    for (const auto& e : *list)
      if (e) e->isPlaying = false;
  // Half a second passes before the callback, and the level or the piece may be destroyed
  // meanwhile. The Refs let it notice: without the level it does nothing, without the piece it
  // only skips Hide.
  Ref<Evidence> collected(piece);
  Ref<LevelFind> self(this);
  tween::DelayedCall(
      0.5f,
      [self, collected] {
        if (!self) return;
        if (collected) collected->Hide();
        self->DisplayResult();
        self->StartRoutine(self->WaitAnimWin());
      },
      true)
      .SetTarget(this);
}

}  // namespace hs
