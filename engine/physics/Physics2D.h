#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace hs {

class Collider2D;
class Transform;
class Scene;
class GameObject;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  float distance = 0;
  Transform* transform() const;
  explicit operator bool() const { return collider != nullptr; }
};

// Point and ray queries over the enabled colliders of active objects in the
// active scene. When several colliders match, the topmost wins: the one whose
// object draws on top (SpriteRenderer sorting layer, then order in layer, of
// the object or its nearest ancestor with one), then the later in hierarchy
// order (drawn later). Triggers are seen unless queriesHitTriggers is false.
class Physics2D {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static Collider2D* OverlapPoint(Vec2 point,
                                  uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
  // Every collider under the point, topmost first.
  static std::vector<Collider2D*> OverlapPointAll(
      Vec2 point, uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
  // The first collider along the ray; a zero direction or distance is the
  // point query at `origin` (distance 0). A ray that starts inside a collider
  // hits it at its origin.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                              uint32_t layerMask = LayerMask::kDefaultRaycastLayers);

  static bool queriesHitTriggers() { return hitTriggers_; }
  static void queriesHitTriggers(bool v) { hitTriggers_ = v; }

  // Drawing order of an object as the queries see it (higher is on top): the
  // topmost of its renderers, else its nearest ancestor's, else order 0 of the
  // "Default" sorting layer (give a touch blocker an invisible renderer with a
  // high order to put it on top).
  struct SortKey {
    int layer = 0;
    int order = 0;
  };
  static SortKey SortKeyOf(const GameObject& g);

  // Colliders of `scene` that queries see (enabled, active), in hierarchy order.
  static const std::vector<Collider2D*>& Colliders(Scene& scene);

 private:
  static inline bool hitTriggers_ = true;
};

}  // namespace hs
