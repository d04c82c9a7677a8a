/*
 * Adds the physics components and their editable fields to the component registry, and installs
 * the world picker so that pointer events can find colliders.
 */
#include "engine/physics/PhysicsComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Draggable.h"
#include "engine/physics/WorldPicker.h"

namespace hs {

void RegisterPhysicsComponents(ComponentRegistry& r) {
  WorldPicker::Install();
  // Holds the fields shared by the three shapes, which name this type as their base.
  r.Add<Collider2D>()
      .Field("offset", &Collider2D::offset)
      .Field("isTrigger", &Collider2D::isTrigger);
  r.Add<BoxCollider2D>().Base<Collider2D>().Field("size", &BoxCollider2D::size);
  r.Add<CircleCollider2D>().Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
  r.Add<PolygonCollider2D>().Base<Collider2D>().Field("points", &PolygonCollider2D::points);
  r.Add<Draggable>().Field("autoBack", &Draggable::autoBack).Field("onDrop", &Draggable::onDrop);
}

}  // namespace hs
