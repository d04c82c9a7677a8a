/*
 * Builds tweens over UI components from a getter, a setter, an end value and a duration, and
 * leaves the stepping to the tween library. Each builder takes the same path: a null component
 * ends in Missing; otherwise both lambdas capture a Ref and the component becomes the tween's
 * target. The single-axis and alpha builders read the full value back at each write and replace
 * one part of it, so tweens on its other parts can run alongside.
 */
#include "engine/ui/UITweens.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace hs::tween {

namespace {
// Gives back a default-constructed Tween, so a null component costs an error line naming the
// builder and nothing is animated.
Tween Missing(const char* what) {
  Log::Error(std::string("Tween ") + what + ": the target is missing");
  return {};
}
}  // namespace

// Each lambda holds a Ref so that a target destroyed mid-tween is never touched.
Tween AnchorPos(RectTransform* rect, Vec2 to, float d) {
  if (!rect) return Missing("AnchorPos");
  Ref<RectTransform> r(rect);
  return Vector2([r] { return r ? r->anchoredPosition() : Vec2{}; },
                 [r](Vec2 v) {
                   if (r) r->anchoredPosition(v);
                 },
                 to, d)
      .SetTarget(rect);
}

Tween AnchorPosX(RectTransform* rect, float to, float d) {
  if (!rect) return Missing("AnchorPosX");
  Ref<RectTransform> r(rect);
  return Float([r] { return r ? r->anchoredPosition().x : 0.f; },
               [r](float v) {
                 // y is read at each write, not captured at the start: with the rect at (2, 7), an
                 // x step to 5 writes (5, 7), so a running AnchorPosY keeps its progress.
                 if (r) r->anchoredPosition({v, r->anchoredPosition().y});
               },
               to, d)
      .SetTarget(rect);
}

Tween AnchorPosY(RectTransform* rect, float to, float d) {
  if (!rect) return Missing("AnchorPosY");
  Ref<RectTransform> r(rect);
  return Float([r] { return r ? r->anchoredPosition().y : 0.f; },
               [r](float v) {
                 if (r) r->anchoredPosition({r->anchoredPosition().x, v});
               },
               to, d)
      .SetTarget(rect);
}

Tween SizeDelta(RectTransform* rect, Vec2 to, float d) {
  if (!rect) return Missing("SizeDelta");
  Ref<RectTransform> r(rect);
  return Vector2([r] { return r ? r->sizeDelta() : Vec2{}; },
                 [r](Vec2 v) {
                   if (r) r->sizeDelta(v);
                 },
                 to, d)
      .SetTarget(rect);
}

Tween Fade(CanvasGroup* group, float to, float d) {
  if (!group) return Missing("Fade");
  Ref<CanvasGroup> g(group);
  return Float([g] { return g ? g->alpha() : 0.f; },
               [g](float v) {
                 if (g) g->alpha(v);
               },
               to, d)
      .SetTarget(group);
}

Tween ColorTo(Graphic* graphic, Color to, float d) {
  if (!graphic) return Missing("ColorTo");
  Ref<Graphic> g(graphic);
  // Picks the library's getter and setter overload, not this function again, because a lambda does
  // not convert to Graphic*.
  return ColorTo([g] { return g ? g->color() : Color{}; },
                 [g](Color c) {
                   if (g) g->color(c);
                 },
                 to, d)
      .SetTarget(graphic);
}

Tween Fade(Graphic* graphic, float alpha, float d) {
  if (!graphic) return Missing("Fade");
  Ref<Graphic> g(graphic);
  return Float([g] { return g ? g->color().a : 0.f; },
               [g](float a) {
                 if (!g) return;
                 // Starts from the colour of this moment, so red, green and blue set by other code
                 // during the fade survive.
                 Color c = g->color();
                 c.a = a;
                 g->color(c);
               },
               alpha, d)
      .SetTarget(graphic);
}

}  // namespace hs::tween
