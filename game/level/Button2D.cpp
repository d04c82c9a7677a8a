#include "game/level/Button2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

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

void Button2D::OnPointerDown(const PointerEvent&) { ShowPressed(true); }

void Button2D::OnPointerUp(const PointerEvent& e) {
  if (!pressed_) return;
  ShowPressed(false);
  // Acting on the release lets the finger leave before whatever the tap
  // opens (the next level) is on screen.
  const Collider2D* c = GetComponent<Collider2D>();
  if (c && !c->OverlapPoint(e.worldPosition)) return;
  Press();
}

void Button2D::OnDisable() { ShowPressed(false); }

}  // namespace hs
