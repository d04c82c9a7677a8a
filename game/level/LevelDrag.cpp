/*
 * Decides when the dragged item has reached its goal and plays the ending. A check comes from the
 * CheckDrag event or from the poll in Update, and both end in CheckDrag, which tests side and
 * distance. The first success sets isJudged and starts two coroutines, one for the ordered
 * animations and one that freezes the items and shows the result. Their starting order matters,
 * since the second relies on duration2 from the first.
 */
#include "game/level/LevelDrag.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EventDispatcher.h"

namespace hs {

void LevelDrag::OnEnable() {
  Level::OnEnable();
  EventDispatcher::Instance()->RegisterListener(EventID::CheckDrag,
                                                EventHandler(this, &LevelDrag::CheckDragHandler));
}

void LevelDrag::OnDisable() {
  Level::OnDisable();
  // The dispatcher may be gone by the time the level is disabled, so it is looked up without
  // assuming that it exists.
  if (EventDispatcher* bus = EventDispatcher::InstanceIfAny())
    bus->RemoveListener(EventID::CheckDrag, EventHandler(this, &LevelDrag::CheckDragHandler));
}

void LevelDrag::Start() {
  Level::Start();
  checkPassCondition = false;
  levelType = LevelType::DRAG;
  // The list is rebuilt with a single entry, the main item at index 0, whatever the piece had put
  // there.
  listTarget.clear();
  MainItem item;
  item.transform = mainDrag ? mainDrag->transform() : nullptr;
  item.index = 0;
  listTarget.push_back(item);
}

void LevelDrag::ShowHintHandler(const EventPayload&) { ShowTargetHint(); }

void LevelDrag::Update() {
  if (!isPlaying || isPopup || checkPassCondition) return;
  currentInterval += Time::deltaTime();
  if (currentInterval < interval) return;
  // The counter keeps growing while an item is held, so the check runs on the
  // first frame after the drag ends.
  if (mouseUpDrag && mainDrag && mainDrag->isDragging) return;
  for (const auto& d : subDrags)
    if (d && d->isDragging) return;
  // The counter is reset only when a check really runs, so a poll held back by an animation
  // happens on the first frame after it.
  if (!isAnimPlaying) {
    currentInterval = 0;
    CheckDrag();
  }
}

void LevelDrag::CheckDrag() {
  // A level is judged once: the release and the poll of one frame both ask,
  // and any auto-returning item released after the win asks again.
  if (isJudged || !mainDrag || !InteractionInfo.target) return;
  Vec3 m = mainDrag->transform()->position();
  Vec3 t = InteractionInfo.target->position();
  // Both tests must hold, and equality passes each of them. With distance 0.3 and
  // restrictDirection 1, an item 0.25 away and higher than the target is accepted when isNear is
  // true, while the same distance below it is not.
  bool side = true;
  switch (restrictDirection) {
    case 1:
      side = m.y >= t.y;
      break;
    case 2:
      side = m.y <= t.y;
      break;
    case 3:
      side = m.x <= t.x;
      break;
    case 4:
      side = m.x >= t.x;
      break;
    default:
      break;
  }
  float d = Vec3::Distance(m, t);
  bool near = isNear ? d <= distance : d >= distance;
  if (!side || !near) return;

  // Set before any of the calls below, so a check that arrives while they run returns at the top.
  isJudged = true;
  ReachTarget(InteractionInfo.target.get());
  if (isChangePosition && targetChange) mainDrag->transform()->position(targetChange->position());
  CheckHintChosenAndFinish();
  // With no anims the coroutine is not started, so hideArt and showArt stay as they are and
  // duration2 keeps its earlier value.
  if (!InteractionInfo.anims.empty()) StartRoutine(PlayAnimInOrder(InteractionInfo.anims));
  StartRoutine(FinishStepByStep());
}

// The list is taken by value because the coroutine outlives the call that started it.
Routine LevelDrag::PlayAnimInOrder(std::vector<Ref<SkeletonAnimation>> anims) {
  // An entry left empty in the piece closes a group.
  std::vector<std::vector<Ref<SkeletonAnimation>>> groups(1);
  for (const auto& a : anims) {
    if (!a.WasSet())
      groups.emplace_back();
    else
      groups.back().push_back(a);
  }
  co_await EndOfFrame();
  for (auto& s : hideArt)
    if (s) s->gameObject()->SetActive(false);
  for (auto& s : showArt)
    if (s) s->gameObject()->SetActive(true);

  auto longest = [](const std::vector<Ref<SkeletonAnimation>>& group) {
    float l = 0;
    for (const auto& a : group)
      if (a) l = std::max(l, AnimDuration(a.get(), "2"));
    return l;
  };
  // Groups play one after another, and the members of a group together. For the entries a, b,
  // empty, c with "2" clips of 1, 2 and 1.5 s, the groups are {a, b} and {c}, and duration2 is 2 +
  // 1.5 = 3.5. The total is set before the first wait because others read it while the clips play.
  duration2 = 0;
  for (const auto& g : groups) duration2 += longest(g);
  isAnimPlaying = true;
  for (const auto& g : groups) {
    for (const auto& a : g)
      if (a) PlayAnim(a.get(), "2", false);
    float wait = longest(g);
    co_await WaitSeconds(wait);
  }
  isAnimPlaying = false;
}

Routine LevelDrag::FinishStepByStep() {
  co_await EndOfFrame();  // PlayAnimInOrder, started first, has set duration2 by now
  if (mainDrag) mainDrag->isPlaying = false;
  for (const auto& d : subDrags)
    if (d) d->isPlaying = false;
  checkPassCondition = true;
  // With multipleChoice the items are frozen and the goal counts as met, but isPlaying stays true
  // and no result is shown here, so the level can still take an answer.
  if (!multipleChoice) {
    isPlaying = false;
    DisplayResult();
    StartRoutine(WaitAnimWin());
  }
  if (mainDrag) ShowHintMarker(mainDrag->transform(), false);
}

}  // namespace hs
