#include "game/level/StepBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace hs {

Vec2 StepBot::AimPoint(const GameObject* g) {
  if (const Collider2D* c = g->GetComponent<Collider2D>()) {
    Vec2 lo, hi;
    c->Bounds(lo, hi);
    return {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f};
  }
  return g->transform()->position().xy();
}

}  // namespace hs
