/*
 * Takes a piece of evidence through opening and closing by means of flags and timed callbacks.
 * TouchEvidence chooses between Show and Hide and arms or clears the background's action list.
 * Show starts two delayed calls: one marks the piece shown and starts the countdown that Update
 * runs down to AutoClose, the other lifts the guard and brings up the caption. Hide restores what
 * Start saved, so Start has to run first. Taps are filtered by isAnimating, tempDisable and isShow
 * together, and a change to one path must keep all three in step.
 */
#include "game/level/Evidence.h"

#include <algorithm>

#include "engine/anim/BoneFollower.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/core/EventDispatcher.h"
#include "game/core/TransformExtend.h"
#include "game/level/Button2D.h"
#include "game/level/Level.h"

namespace hs {
namespace {

constexpr float kCaptionGap = 0.5f;       // world units under the enlarged piece
constexpr float kCaptionAboveHud = 2.2f;  // from the view's bottom: clear of the hint buttons

}  // namespace

void Evidence::Start() {
  spr = GetComponent<SpriteRenderer>();
  if (spr) orderLayer = spr->sortingOrder();
  // Kept and restored as the piece's own scale, whatever its parent's is.
  saveScale = transform()->localScale();
  savePos = transform()->localPosition();
}

void Evidence::TouchEvidence() {
  if (!isPlaying || isAnimating) return;
  if (isShow) {
    // Inside the guard the close is refused; the background stays armed.
    if (tempDisable) return;
    if (bgFade) bgFade->action.RemoveAllListeners();
    Hide();
  } else {
    // The list is emptied first because pieces can share a background: a leftover listener would
    // close the wrong piece, and repeated shows would pile up copies.
    if (bgFade) {
      bgFade->action.RemoveAllListeners();
      Ref<Evidence> self(this);
      bgFade->action.AddListener([self] {
        if (self) self->Hide();
      });
    }
    Show();
  }
}

// Following is off while the piece is enlarged, so that the skeleton does not carry the parent,
// and the piece with it, away from the centre.
void Evidence::FollowBone(bool follow) {
  Transform* parent = transform()->parent();
  BoneFollower* f = parent ? parent->GetComponent<BoneFollower>() : nullptr;
  if (!f) return;
  f->followPosition = follow;
  f->followRotation = follow;
  if (!follow) parent->localEulerAngles(Vec3(1, 1, 1));
}

void Evidence::Update() {
  if (autoCloseLeft_ < 0) return;
  // Nobody sees the piece under a popup or a full-screen ad (time scale 0).
  const Level* level = gameObject()->GetComponentInParent<Level>();
  if (level && level->isPopup) return;
  autoCloseLeft_ -= Time::deltaTime();
  if (autoCloseLeft_ <= 0) AutoClose();
}

void Evidence::Show() {
  Ref<Evidence> self(this);
  // With the default times, a tap at 0 s leads to isShow at 0.3 s, the caption and closing by tap
  // at 0.5 s, and AutoClose at about 2.3 s unless a popup stops the clock.
  tempDisable = true;
  autoCloseLeft_ = -1;
  ShowCaption(false);
  tween::DelayedCall(
      timeDisable,
      [self] {
        if (self) self->GuardOver();
      },
      true)
      .SetTarget(this);
  isAnimating = true;
  if (bgFade) bgFade->gameObject()->SetActive(true);
  if (spr) {
    spr->enabled(true);
    spr->sortingOrder(101);
  }
  Transform* t = transform();
  // The bound leaves out the last child, the place of the hint marker: of three children the first
  // two are switched on, and a lone child is left untouched.
  for (int i = 0; i + 1 < t->childCount(); ++i) {
    GameObject* c = t->GetChild(i)->gameObject();
    c->SetActive(true);
    if (auto* r = c->GetComponent<SpriteRenderer>()) r->sortingOrder(100);
  }
  FollowBone(false);
  tween::Move(t, Vec3(0, 0, 0), timeAnim);
  TransformExtend::DoScale(t, 1, 1, timeAnim);
  if (!isDone) EventDispatcher::Instance()->PostEvent(EventID::FindEvidence, this);
  tween::DelayedCall(
      timeAnim,
      [self] {
        if (!self) return;
        self->isAnimating = false;
        self->isShow = true;
        self->autoCloseLeft_ = self->timeAutoClose;
      },
      true)
      .SetTarget(this);
}

void Evidence::Hide() {
  if (tempDisable) return;  // shown less than timeDisable ago
  Ref<Evidence> self(this);
  autoCloseLeft_ = -1;
  ShowCaption(false);
  isAnimating = true;
  if (bgFade) bgFade->gameObject()->SetActive(false);
  FollowBone(true);
  Transform* t = transform();
  // The position jumps back at once; only the scale is eased.
  t->localPosition(savePos);
  TransformExtend::DoScale(t, 1, saveScale.x, timeAnim + 0.01f);
  tween::DelayedCall(
      timeAnim,
      [self] {
        if (!self) return;
        Evidence& e = *self;
        e.isAnimating = false;
        if (e.spr) {
          e.spr->sortingOrder(e.orderLayer);
          e.spr->enabled(false);  // collected: gone from the picture
        }
        Transform* tr = e.transform();
        for (int i = 0; i + 1 < tr->childCount(); ++i) {
          GameObject* c = tr->GetChild(i)->gameObject();
          c->SetActive(false);
          if (auto* r = c->GetComponent<SpriteRenderer>()) r->sortingOrder(e.orderLayer - 1);
        }
        e.isShow = false;
      },
      true)
      .SetTarget(this);
  // The flag is set after the post, so a handler run during the post still reads isDone as false.
  if (!isDone) {
    EventDispatcher::Instance()->PostEvent(EventID::CollectEvidence, this);
    isDone = true;
  }
}

// The caption needs isShow, which Show's other callback sets after timeAnim; were timeDisable the
// shorter time, no caption would appear.
void Evidence::GuardOver() {
  tempDisable = false;
  if (isShow && isPlaying) ShowCaption(true);
}

void Evidence::AutoClose() {
  autoCloseLeft_ = -1;
  if (!isPlaying || !isShow || isAnimating || tempDisable) return;
  if (bgFade) bgFade->action.RemoveAllListeners();
  Hide();
  if (!bgFade) return;
  // A tap the player launched as the piece went lands on the background (now
  // clear, its action list empty) rather than on the picture behind it.
  Ref<Button2D> fade = bgFade;
  Ref<SpriteRenderer> dim = fade->GetComponent<SpriteRenderer>();
  fade->gameObject()->SetActive(true);
  if (dim) dim->enabled(false);
  // TouchEvidence fills the action list when it opens a piece, so an empty list means the
  // background is free to be switched off.
  tween::DelayedCall(
      kCloseGrace,
      [fade, dim] {
        if (dim) dim->enabled(true);
        // Unless another piece has been shown on it meanwhile.
        if (fade && fade->action.empty()) fade->gameObject()->SetActive(false);
      },
      true)
      .SetTarget(this);
}

GameObject* Evidence::Caption() const {
  if (!bgFade) return nullptr;
  Transform* t = bgFade->transform()->Find("Caption");
  return t ? t->gameObject() : nullptr;
}

GameObject* Evidence::MakeCaption() {
  if (GameObject* c = Caption()) return c;
  if (!bgFade || !scene()) return nullptr;
  GameObject* c = scene()->CreateGameObject("Caption", bgFade->transform());
  auto* text = c->AddComponent<TextMesh>();
  text->characterSize(0.42f);
  text->wrapWidth(5.f);
  text->color(Color::White());
  text->sortingOrder(102);  // over the piece (101) and its details (100)
  c->SetActive(false);
  return c;
}

// Hiding looks the caption up without creating it, so a background that has none stays without.
void Evidence::ShowCaption(bool show) {
  GameObject* c = show ? MakeCaption() : Caption();
  if (!c) return;
  if (show) {
    if (auto* text = c->GetComponent<TextMesh>()) text->text(Localization::Localize(kCaptionKey));
    float y = -kCaptionGap;
    if (spr) {
      Vec2 lo, hi;
      spr->WorldBounds(lo, hi);
      y = lo.y - kCaptionGap;
    }
    // Raises a caption that would sit too low: with the camera at y 0 and a half-height of 5 the
    // floor is -2.8, so -3.5 becomes -2.8 while -1.5 stays.
    if (const Camera* cam = Camera::main())
      y = std::max(y, cam->transform()->position().y - cam->orthographicSize() + kCaptionAboveHud);
    const Vec3 at = transform()->position();
    c->transform()->position(Vec3(at.x, y, at.z));
  }
  c->SetActive(show);
}

}  // namespace hs
