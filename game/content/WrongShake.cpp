/*
 * Drives a sideways shake and a mark pop from one clock, t_, which enabling sets to 0 and
 * disabling to -1, so Update does nothing while it is negative.
 */
#include "game/content/WrongShake.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/audio/VibrateManager.h"

namespace hs {

void WrongShake::OnEnable() {
  t_ = 0;
  // Home is read only when no shake is running, since a displaced position would otherwise become
  // the rest position.
  if (target && !shaking_) {
    home_ = target->localPosition();
    shaking_ = true;
  }
  if (mark) {
    mark->SetActive(true);
    mark->transform()->localScale({0.2f, 0.2f, 1});
  }
  VibrateManager::Haptic();
}

void WrongShake::OnDisable() {
  Settle();
  if (mark) mark->SetActive(false);
  t_ = -1;
}

void WrongShake::Update() {
  if (t_ < 0) return;
  t_ += Time::unscaledDeltaTime();
  if (mark && mark->activeSelf()) {
    float u = Clamp01(t_ / 0.15f);
    // The scale grows towards 1.2 for 0.15 seconds, then drops to exactly 1.
    float s = u < 1 ? 0.2f + 1.0f * u : 1.0f;
    mark->transform()->localScale({s, s, 1});
    if (t_ >= markTime) mark->SetActive(false);
  }
  if (!shaking_) return;
  if (t_ >= shakeTime) {
    Settle();
    return;
  }
  float fade = 1 - t_ / shakeTime;
  float dx = std::sin(t_ * 70.f) * strength * fade;
  target->localPosition(home_ + Vec3(dx, 0, 0));
}

void WrongShake::Settle() {
  if (!shaking_) return;
  shaking_ = false;
  if (target) target->localPosition(home_);
}

}  // namespace hs
