#include "game/level/Button2D.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/Evidence.h"

namespace hs {

void Button2D::ShowPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  SpriteRenderer* s = GetComponent<SpriteRenderer>();
  if (!s) return;
  if (pressed) {
    normalColor_ = s->color();
    constexpr float kDim = 0.78f;
    s->color({normalColor_.r * kDim, normalColor_.g * kDim, normalColor_.b * kDim, normalColor_.a});
  } else {
    s->color(normalColor_);
  }
}

void Button2D::OnPointerDown(const PointerEvent&) {
  ShowPressed(true);
  if (!squash || squashT_ >= 0 || !gameObject() || !gameObject()->activeInHierarchy()) return;
  if (GetComponent<SkeletonAnimation>() || GetComponent<Evidence>()) return;
  baseScale_ = transform()->localScale();
  lastSet_ = baseScale_;
  squashT_ = 0;
}

void Button2D::OnPointerUp(const PointerEvent& e) {
  if (!pressed_) return;
  ShowPressed(false);
  // Acting on the release lets the finger leave before whatever the tap
  // opens (the next level) is on screen.
  const Collider2D* c = GetComponent<Collider2D>();
  if (c && !c->OverlapPoint(e.worldPosition)) return;
  Press();
}

void Button2D::Update() {
  if (squashT_ < 0) return;
  // The action took the scale over (the answer grows): leave it to it.
  if (transform()->localScale() != lastSet_) {
    squashT_ = -1;
    return;
  }
  squashT_ += Time::unscaledDeltaTime();
  if (squashT_ >= kSquashTime) {
    EndSquash();
    return;
  }
  // Wide and flat first, then tall and thin, settling back.
  float u = squashT_ / kSquashTime;
  float k = 0.16f * std::sin(u * 6.2831853f) * (1 - u);
  lastSet_ = {baseScale_.x * (1 + k), baseScale_.y * (1 - k), baseScale_.z};
  transform()->localScale(lastSet_);
}

void Button2D::OnDisable() {
  ShowPressed(false);
  EndSquash();
}

void Button2D::EndSquash() {
  if (squashT_ < 0) return;
  squashT_ = -1;
  Transform* t = transform();
  if (t && t->localScale() == lastSet_) t->localScale(baseScale_);
}

}  // namespace hs
