/*
 * Polls rather than waiting for events: Update gathers frame time and, once an interval has passed
 * with the glass at rest, probes the lens centre and marks matching listTarget entries finished.
 * When none is left it lifts the masks and goes through Level's win steps. checkPassCondition is
 * the latch that ends the probing.
 */
#include "game/level/LevelMagnifier.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TransformExtend.h"

namespace hs {

void LevelMagnifier::Awake() {
  Level::Awake();
  for (auto& a : showAnim)
    if (a) a->transform()->localScale(Vec3(magnifierScaleUp, magnifierScaleUp, magnifierScaleUp));
  for (auto& a : hideAnim)
    if (a) a->maskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
  if (glass) TransformExtend::DoScale(glass->transform(), magnifierScale, 0, 0.25f, 0.01f, true);
}

void LevelMagnifier::Start() {
  Level::Start();
  // Set after Level::Start and over any piece value, since both members are also registered as
  // piece fields.
  checkPassCondition = false;
  levelType = LevelType::MAGNIFIER;
}

void LevelMagnifier::ShowHintHandler(const EventPayload&) { ShowTargetHint(); }

void LevelMagnifier::Update() {
  if (!isPlaying || isPopup) return;
  currentInterval += Time::deltaTime();
  // The counter keeps growing while the glass is held, so the first test after
  // a drag runs on the frame it is released.
  if (checkPassCondition || currentInterval < interval || (glass && glass->isDragging)) return;
  currentInterval = 0;
  if (!magnifier) return;

  // The zero direction makes this a point test at the lens centre.
  RaycastHit2D hit = Physics2D::Raycast(magnifier->position().xy(), Vec2(0, 0), 10, targetLayer);
  if (!hit) return;
  Transform* found = hit.transform();
  for (MainItem& item : listTarget) {
    // Finished entries are skipped, so a target left under the lens is not collected again at the
    // next test.
    if (item.isFinish || !found || item.transform.get() != found) continue;
    item.isHintChosen = false;
    item.isFinish = true;
    ShowHintMarker(found, false);
    if (collectionGroup) {
      found->gameObject()->SetActive(false);
      CollectItem(item.index);
    }
  }
  CheckHintChosenAndFinish();
  for (const MainItem& item : listTarget)
    if (!item.isFinish) return;

  // Latched before the win steps because multipleChoice leaves isPlaying true; this flag alone
  // then keeps Update from winning again.
  checkPassCondition = true;
  for (auto& a : showAnim)
    if (a) a->maskInteraction(SpriteMaskInteraction::None);
  for (auto& s : showArt)
    if (s) s->maskInteraction(SpriteMaskInteraction::None);
  if (glass) glass->gameObject()->SetActive(false);
  DisplayResult();
  if (!multipleChoice) {
    isPlaying = false;
    StartRoutine(WaitAnimWin());
  }
}

}  // namespace hs
