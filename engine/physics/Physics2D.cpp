/*
 * Answers point and ray queries on the active scene's colliders. A query walks a cached list,
 * drops what Seen rejects, tests the current world shapes and sorts the matches topmost first. The
 * list is shared by the whole process and rebuilt when the scene or its hierarchy version changes.
 * Enabled state, layer and trigger flag are instead read afresh by each query.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"

namespace hs {
namespace {

struct ColliderCache {
  // Weak, so the cache does not keep the box of a closed scene alive.
  std::weak_ptr<ScenePostBox> scene;  // identity of the scene the list is for
  uint64_t version = 0;
  std::vector<Collider2D*> list;
};

ColliderCache& Cache() {
  static ColliderCache c;
  return c;
}

bool Seen(const Collider2D* c, uint32_t mask) {
  if (c->IsDestroyed() || !c->enabled()) return false;
  const GameObject* g = c->gameObject();
  if (!g || !g->activeInHierarchy()) return false;
  // The & 31 keeps the shift within the mask's 32 bits.
  if (!((mask >> (g->layer() & 31)) & 1u)) return false;
  return !c->isTrigger() || Physics2D::queriesHitTriggers();
}

// Topmost first: higher sorting layer, then order, then later in the hierarchy.
void SortTopmostFirst(std::vector<std::pair<Collider2D*, size_t>>& hits) {
  // The number in each pair is the collider's index in the hierarchy list. Layer 1 order 0 beats
  // layer 0 order 9; colliders on one object share a key, so the later index wins.
  std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
    Physics2D::SortKey ka = Physics2D::SortKeyOf(*a.first->gameObject());
    Physics2D::SortKey kb = Physics2D::SortKeyOf(*b.first->gameObject());
    if (ka.layer != kb.layer) return ka.layer > kb.layer;
    if (ka.order != kb.order) return ka.order > kb.order;
    return a.second > b.second;
  });
}

std::vector<std::pair<Collider2D*, size_t>> Under(Vec2 p, uint32_t mask) {
  std::vector<std::pair<Collider2D*, size_t>> hits;
  Scene* s = Scene::Active();
  if (!s) return hits;
  const auto& all = Physics2D::Colliders(*s);
  for (size_t i = 0; i < all.size(); ++i)
    if (Seen(all[i], mask) && all[i]->OverlapPoint(p)) hits.emplace_back(all[i], i);
  SortTopmostFirst(hits);
  return hits;
}

// Distance along a unit ray to a segment, or a negative value.
float RaySegment(Vec2 o, Vec2 d, Vec2 a, Vec2 b) {
  Vec2 e = b - a;
  // Zero when the ray and the segment are parallel, which counts as a miss.
  float denom = d.x * e.y - d.y * e.x;
  if (std::fabs(denom) < 1e-12f) return -1;
  Vec2 ao = a - o;
  // t is a distance because d has length 1; u is the fraction along the segment. From (0, 0)
  // towards (1, 0), the segment (2, -1) to (2, 1) gives denom 2, t = 2 and u = 0.5.
  float t = (ao.x * e.y - ao.y * e.x) / denom;
  float u = (ao.x * d.y - ao.y * d.x) / denom;
  return (t >= 0 && u >= 0 && u <= 1) ? t : -1;
}

float RayDistance(const Collider2D& c, Vec2 o, Vec2 d) {
  // Must come first: from inside, the code below would find the far side of a polygon or a
  // negative root for a circle.
  if (c.OverlapPoint(o)) return 0;
  WorldShape2D s = c.WorldShape();
  if (s.circle) {
    Vec2 m = o - s.center;
    float b = Vec2::Dot(m, d);
    float cc = Vec2::Dot(m, m) - s.radius * s.radius;
    // Discriminant of t * t + 2bt + cc = 0. Starting 5 left of a circle of radius 1 and heading
    // right, b = -5, cc = 24 and disc = 1, so the near hit is t = 5 - 1 = 4.
    float disc = b * b - cc;
    if (disc < 0) return -1;
    float t = -b - std::sqrt(disc);
    return t >= 0 ? t : -1;
  }
  float best = -1;
  // The modulo joins the last corner to the first; with fewer than two points there is no edge to
  // hit.
  for (size_t i = 0, n = s.points.size(); n >= 2 && i < n; ++i) {
    float t = RaySegment(o, d, s.points[i], s.points[(i + 1) % n]);
    if (t >= 0 && (best < 0 || t < best)) best = t;
  }
  return best;
}

}  // namespace

Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

// The returned reference is to the shared cache, and a later call may refill it, so do not hold it
// across hierarchy changes or calls for another scene.
const std::vector<Collider2D*>& Physics2D::Colliders(Scene& scene) {
  ColliderCache& c = Cache();
  auto box = scene.postBox();
  if (c.scene.lock() != box || c.version != scene.hierarchyVersion()) {
    c.list.clear();
    for (Component* comp : scene.ActiveOrder())
      if (auto* col = dynamic_cast<Collider2D*>(comp)) c.list.push_back(col);
    c.scene = box;
    c.version = scene.hierarchyVersion();
  }
  return c.list;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
  auto hits = Under(point, layerMask);
  return hits.empty() ? nullptr : hits.front().first;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, uint32_t layerMask) {
  std::vector<Collider2D*> out;
  for (auto& h : Under(point, layerMask)) out.push_back(h.first);
  return out;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
  RaycastHit2D hit;
  float len = direction.Length();
  if (len < 1e-6f || distance <= 0) {
    if (Collider2D* c = OverlapPoint(origin, layerMask)) {
      hit.collider = c;
      hit.point = origin;
    }
    return hit;
  }
  Vec2 d = direction / len;
  Scene* s = Scene::Active();
  if (!s) return hit;
  const auto& all = Colliders(*s);
  std::vector<std::pair<Collider2D*, size_t>> atBest;
  float best = -1;
  for (size_t i = 0; i < all.size(); ++i) {
    if (!Seen(all[i], layerMask)) continue;
    float t = RayDistance(*all[i], origin, d);
    if (t < 0 || t > distance) continue;
    // Only a hit nearer by more than 1e-6 starts a new group. Distances 3, 2, 2 leave the last two
    // in atBest, and drawing order then picks between them.
    if (best < 0 || t < best - 1e-6f) {
      best = t;
      atBest.clear();
    }
    if (std::fabs(t - best) <= 1e-6f) atBest.emplace_back(all[i], i);
  }
  if (atBest.empty()) return hit;
  SortTopmostFirst(atBest);
  hit.collider = atBest.front().first;
  hit.distance = best;
  hit.point = origin + d * best;
  return hit;
}

Physics2D::SortKey Physics2D::SortKeyOf(const GameObject& g) {
  // Stops at the first object with a live renderer, so a higher key further up does not count.
  for (const Transform* t = g.transform(); t; t = t->parent()) {
    bool found = false;
    SortKey best;
    for (const auto& c : t->gameObject()->components()) {
      auto* r = dynamic_cast<const Renderer*>(c.get());
      if (!r || r->IsDestroyed()) continue;
      SortKey k{r->sortingLayerValue(), r->sortingOrder()};
      if (!found || k.layer > best.layer || (k.layer == best.layer && k.order > best.order))
        best = k;
      found = true;
    }
    if (found) return best;
  }
  return {SortingLayer::GetLayerValueFromName("Default"), 0};
}

}  // namespace hs
