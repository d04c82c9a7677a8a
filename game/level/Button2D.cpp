#include "game/level/Button2D.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/level/Evidence.h"

namespace hs {

void Button2D::OnPointerDown(const PointerEvent&) {
  // The press first, so a squash never sees a scale the action is about to set.
  Press();
  if (!squash || squashT_ >= 0 || !gameObject() || !gameObject()->activeInHierarchy()) return;
  if (GetComponent<SkeletonAnimation>() || GetComponent<Evidence>()) return;
  baseScale_ = transform()->localScale();
  squashT_ = 0;
}

void Button2D::Update() {
  if (squashT_ < 0) return;
  squashT_ += Time::unscaledDeltaTime();
  if (squashT_ >= kSquashTime) {
    EndSquash();
    return;
  }
  // Wide and flat first, then tall and thin, settling back.
  float u = squashT_ / kSquashTime;
  float k = 0.16f * std::sin(u * 6.2831853f) * (1 - u);
  transform()->localScale({baseScale_.x * (1 + k), baseScale_.y * (1 - k), baseScale_.z});
}

void Button2D::OnDisable() { EndSquash(); }

void Button2D::EndSquash() {
  if (squashT_ < 0) return;
  squashT_ = -1;
  if (Transform* t = transform()) t->localScale(baseScale_);
}

}  // namespace hs
