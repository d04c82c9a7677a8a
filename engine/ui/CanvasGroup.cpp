/*
 * Combines the enabled groups found on the way from an object up to the top of its tree; a null
 * object gives the neutral effect.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace hs {

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject* object) {
  Effect e;
  for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
    bool stop = false;
    for (const auto& c : t->gameObject()->components()) {
      auto* g = dynamic_cast<CanvasGroup*>(c.get());
      if (!g || !g->enabled() || g->IsDestroyed()) continue;
      e.alpha *= g->alpha_;
      e.interactable = e.interactable && g->interactable_;
      e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts_;
      if (g->ignoreParentGroups_) stop = true;
    }
    // Checked after all components of the object, so the ignoring group's own values, and those of
    // other groups beside it, still count.
    if (stop) break;
  }
  return e;
}

}  // namespace hs
