#include "game/level/TutorialHand.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EventDispatcher.h"
#include "game/level/DragDrop.h"
#include "game/level/Level.h"
#include "game/level/LevelDrag.h"

namespace hs {
namespace {

constexpr float kPressedScale = 0.85f;

float Smooth(float x) {
  x = std::clamp(x, 0.f, 1.f);
  return x * x * (3 - 2 * x);
}

}  // namespace

void TutorialHand::Awake() {
  if (hand) hand->SetActive(false);
}

void TutorialHand::OnEnable() {
  EventDispatcher::Instance()->RegisterListener(
      EventID::ShowTutorial, EventHandler::Bind<&TutorialHand::OnShowTutorial>(this));
  watch_.Start([this](const PointerRouter::Signal& s) { OnPointer(s); });
}

void TutorialHand::Start() {
  level_ = gameObject()->GetComponentInParent<Level>();
  // A drag is shown on the items themselves: the path follows the piece's
  // own layout, so moving the item or its target in the piece moves the mime.
  if (auto* drag = dynamic_cast<LevelDrag*>(level_.get());
      drag && drag->isNear && drag->mainDrag && drag->InteractionInfo.target) {
    dragFrom_ = drag->mainDrag->transform();
    dragTo_ = drag->InteractionInfo.target;
    if (hand)
      if (auto* clip = hand->GetComponent<SkeletonAnimation>()) clip->enabled(false);
  }
}

void TutorialHand::OnDisable() {
  watch_.Stop();
  if (EventDispatcher* bus = EventDispatcher::InstanceIfAny())
    bus->RemoveListener(EventID::ShowTutorial,
                        EventHandler::Bind<&TutorialHand::OnShowTutorial>(this));
}

void TutorialHand::OnShowTutorial(const EventPayload& payload) {
  if (!hand || payload.AsInt() != step || done_) return;
  asked_ = true;
  mimeTime_ = 0;
}

bool TutorialHand::LevelTakesInput() const {
  const Level* l = level_.get();
  return !l || (l->isPlaying && !l->isPopup);
}

void TutorialHand::OnPointer(const PointerRouter::Signal& signal) {
  // A player who has already touched the level, even before the lesson was
  // asked for, needs no hand.
  if (signal.phase != PointerRouter::Signal::Phase::Down || done_) return;
  // The interface drew over the level and took the press (the daily
  // reward's button, the HUD): the level has not been touched yet.
  const bool ui =
      signal.takenBy != PointerRouter::kNotTaken && signal.takenBy < PointerRouter::kWorldPriority;
  if (ui || !LevelTakesInput()) return;
  done_ = true;
  if (hand) hand->SetActive(false);
}

void TutorialHand::Update() {
  if (!hand) return;
  const bool show = waiting() && LevelTakesInput();
  if (hand->activeSelf() != show) {
    hand->SetActive(show);
    mimeTime_ = 0;
  }
  if (!show || !dragFrom_ || !dragTo_) return;
  mimeTime_ = std::fmod(mimeTime_ + Time::unscaledDeltaTime(), kDragLoop);
  MimeDrag(mimeTime_);
}

Vec2 TutorialHand::TipOffset() const {
  const SpriteRenderer* r = hand ? hand->GetComponent<SpriteRenderer>() : nullptr;
  const float h = r ? r->size().y : 1.f;
  // The pointing finger's tip sits at the top of the hand's picture.
  return {0, 0.45f * h};
}

Vec2 TutorialHand::Fingertip() const {
  if (!hand) return {};
  const Transform* t = hand->transform();
  return t->position().xy() + TipOffset() * t->lossyScale().y;
}

void TutorialHand::MimeDrag(float t) {
  const Vec2 from = dragFrom_->position().xy();
  const Vec2 to = dragTo_->position().xy();
  float along = 0, scale = 1;
  if (t < kPressTime) {
    scale = Lerp(1.f, kPressedScale, Smooth(t / kPressTime));
  } else if (t < kPressTime + kCarryTime) {
    along = Smooth((t - kPressTime) / kCarryTime);
    scale = kPressedScale;
  } else if (t < kPressTime + kCarryTime + kReleaseTime) {
    along = 1;
    scale = Lerp(kPressedScale, 1.f, Smooth((t - kPressTime - kCarryTime) / kReleaseTime));
  } else {
    along = 1;
  }
  Transform* ht = hand->transform();
  ht->localScale(Vec3(scale, scale, 1));
  const Vec2 tip = Vec2::Lerp(from, to, along);
  const float z = ht->position().z;
  const Vec2 at = tip - TipOffset() * ht->lossyScale().y;
  ht->position(Vec3(at.x, at.y, z));
}

}  // namespace hs
