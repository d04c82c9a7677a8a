#pragma once
#include "engine/core/GameObject.h"

namespace hs {

template <class H>
GameObject* EventSystem::FindHandler(GameObject* from) {
  for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent()) {
    GameObject* g = t->gameObject();
    for (const auto& c : g->components())
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return g;
  }
  return nullptr;
}

template <class H, class F>
bool EventSystem::Execute(GameObject* go, F&& f) {
  if (!go || go->IsDestroyed()) return false;
  // Collect first: a handler may add or remove components.
  H* found[8];
  Ref<Component> refs[8];
  int n = 0;
  for (const auto& c : go->components())
    if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled() && n < 8) {
      found[n] = h;
      refs[n++] = c.get();
    }
  for (int i = 0; i < n; ++i)
    if (refs[i]) f(*found[i]);
  return n > 0;
}

}  // namespace hs
