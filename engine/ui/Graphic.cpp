/*
 * Holds the behaviour graphics share: finding their rectangle and canvas, fading a tint, hit
 * testing and working out the drawn colour. A fade runs as a tween that writes tint_ over time,
 * and FinalColor multiplies that tint into the authored colour. The tween id is built from the
 * instance id, so a later fade or OnDestroy can find and stop a running one.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace hs {

RectTransform* Graphic::rectTransform() const {
  if (!rect_) rect_ = GetComponent<RectTransform>();
  return rect_.get();
}

Canvas* Graphic::canvas() const {
  GameObject* g = gameObject();
  return g ? g->GetComponentInParent<Canvas>() : nullptr;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale) {
  // The tint has its own tween id so that fading it leaves colour tweens alone.
  std::string id = "hs.tint." + std::to_string(GetInstanceID());
  // Comes before the immediate path too, since an older fade still running would overwrite the
  // tint set there.
  tween::Kill(id);
  if (duration <= 0 || !Scene::Active()) {
    tint_ = target;
    return;
  }
  // The callbacks run after this call has returned, so they hold a Ref and test it instead of
  // keeping a bare pointer.
  Ref<Graphic> self(this);
  tween::ColorTo([self] { return self ? self->tint_ : Color{}; },
                 [self](Color c) {
                   if (self) self->tint_ = c;
                 },
                 target, duration)
      .SetEase(Ease::Linear)
      .SetUnscaled(ignoreTimeScale)
      .SetId(id)
      .SetTarget(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // Red, green and blue start and end at their present values; a colour fade under way is stopped
  // where it stands, as both share one id.
  Color c = tint_;
  c.a = alpha;
  CrossFadeColor(c, duration, ignoreTimeScale);
}

bool Graphic::Raycast(Vec2 worldPoint, const UIDrawState& state) const {
  RectTransform* r = rectTransform();
  if (!r) return false;
  Rect rect = r->rect();
  // Testing in local space lets a rotated or scaled graphic be checked against its plain
  // rectangle.
  Vec2 p = state.toWorld.ApplyInverse(worldPoint);
  // Edges count as inside so that a press on the last pixel row still hits.
  return p.x >= rect.xMin() && p.x <= rect.xMax() && p.y >= rect.yMin() && p.y <= rect.yMax();
}

Color Graphic::FinalColor(const UIDrawState& state) const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b,
          color_.a * tint_.a * state.alpha};
}

void Graphic::OnDestroy() { tween::Kill("hs.tint." + std::to_string(GetInstanceID())); }

}  // namespace hs
