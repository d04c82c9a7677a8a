/*
 * Builds tweens that move, resize, recolour or fade UI components. Each function checks its
 * pointer, wraps it in a Ref, and passes a getter, a setter, the end value and the duration to a
 * generic tween, which it then tags with the component. No state is kept here: progress lives in
 * the returned Tween, and values are read from and written to the component itself.
 */
#include "engine/ui/UITweens.h"

#include "engine/core/Assert.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace hs::tween {

// Each lambda holds a Ref so that a target destroyed mid-tween is never touched.
Tween AnchorPos(RectTransform* rect, Vec2 to, float d) {
  HS_CHECK(rect, "Tween AnchorPos: the target is missing", {});
  Ref<RectTransform> r(rect);
  // The zero fallback only gives the getter something to return once the target is gone; the
  // setter tests the same Ref, so it is never written.
  return Vector2([r] { return r ? r->anchoredPosition() : Vec2{}; },
                 [r](Vec2 v) {
                   if (r) r->anchoredPosition(v);
                 },
                 to, d)
      .SetTarget(rect);
}

Tween AnchorPosX(RectTransform* rect, float to, float d) {
  HS_CHECK(rect, "Tween AnchorPosX: the target is missing", {});
  Ref<RectTransform> r(rect);
  return Float([r] { return r ? r->anchoredPosition().x : 0.f; },
               [r](float v) {
                 // Rereads y on every write, so an AnchorPosY tween can run on the same rect: at
                 // (3, 7), v = 5 gives (5, 7).
                 if (r) r->anchoredPosition({v, r->anchoredPosition().y});
               },
               to, d)
      .SetTarget(rect);
}

Tween AnchorPosY(RectTransform* rect, float to, float d) {
  HS_CHECK(rect, "Tween AnchorPosY: the target is missing", {});
  Ref<RectTransform> r(rect);
  return Float([r] { return r ? r->anchoredPosition().y : 0.f; },
               [r](float v) {
                 if (r) r->anchoredPosition({r->anchoredPosition().x, v});
               },
               to, d)
      .SetTarget(rect);
}

Tween SizeDelta(RectTransform* rect, Vec2 to, float d) {
  HS_CHECK(rect, "Tween SizeDelta: the target is missing", {});
  Ref<RectTransform> r(rect);
  return Vector2([r] { return r ? r->sizeDelta() : Vec2{}; },
                 [r](Vec2 v) {
                   if (r) r->sizeDelta(v);
                 },
                 to, d)
      .SetTarget(rect);
}

Tween Fade(CanvasGroup* group, float to, float d) {
  HS_CHECK(group, "Tween Fade: the target is missing", {});
  Ref<CanvasGroup> g(group);
  return Float([g] { return g ? g->alpha() : 0.f; },
               [g](float v) {
                 if (g) g->alpha(v);
               },
               to, d)
      .SetTarget(group);
}

Tween ColorTo(Graphic* graphic, Color to, float d) {
  HS_CHECK(graphic, "Tween ColorTo: the target is missing", {});
  Ref<Graphic> g(graphic);
  // Picks the overload taking a getter and a setter, so this is not recursion.
  return ColorTo([g] { return g ? g->color() : Color{}; },
                 [g](Color c) {
                   // Writes alpha too, so a Fade running on the same graphic competes with it.
                   if (g) g->color(c);
                 },
                 to, d)
      .SetTarget(graphic);
}

Tween Fade(Graphic* graphic, float alpha, float d) {
  HS_CHECK(graphic, "Tween Fade: the target is missing", {});
  Ref<Graphic> g(graphic);
  return Float([g] { return g ? g->color().a : 0.f; },
               [g](float a) {
                 if (!g) return;
                 // Takes the current colour at each step, so red, green and blue changed meanwhile
                 // are kept.
                 Color c = g->color();
                 c.a = a;
                 g->color(c);
               },
               alpha, d)
      .SetTarget(graphic);
}

}  // namespace hs::tween
