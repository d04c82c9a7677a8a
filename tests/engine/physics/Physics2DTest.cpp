// Point and ray queries: shapes under transforms, layer masks, tags, triggers,
// and which collider is on top when several overlap.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "tests/support/HeadlessWorld.h"

namespace hs::test {
namespace {

// A renderer that only carries a sorting order.
class OrderOnly final : public Renderer {
  HS_COMPONENT(OrderOnly)

 public:
  void Draw(RenderContext&) override {}
};

class Physics2DTest : public HeadlessWorld {
 protected:
  template <class C>
  C* Make(const std::string& name, Vec3 pos, int layer = 0, Transform* parent = nullptr) {
    GameObject* g = Create(name, parent);
    g->transform()->localPosition(pos);
    g->layer(layer);
    return g->AddComponent<C>();
  }
};

TEST_F(Physics2DTest, ShapesFollowTheirTransforms) {
  auto* box = Make<BoxCollider2D>("Box", {0, 0});
  box->size({2, 1});
  box->transform()->localEulerAngles({0, 0, 90});  // now 1 wide, 2 tall
  auto* circle = Make<CircleCollider2D>("Circle", {5, 0});
  circle->radius(0.5f);
  circle->offset({0, 1});
  circle->transform()->localScale({2, 1, 1});  // radius 1 around (5, 1)
  auto* poly = Make<PolygonCollider2D>("L", {10, 0});
  poly->points({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});  // an L, concave

  struct Probe {
    Vec2 p;
    Collider2D* expected;
  };
  const Probe probes[] = {
      {{0.4f, 0.9f}, box},   {{0.9f, 0.2f}, nullptr}, {{0, -1}, box},  // edge counts
      {{5, 1.9f}, circle},   {{5.8f, 1}, circle},     {{5, -0.1f}, nullptr},
      {{10.5f, 1.5f}, poly}, {{11.5f, 0.5f}, poly},   {{11.5f, 1.5f}, nullptr},  // the notch
  };
  for (const Probe& pr : probes) {
    SCOPED_TRACE(::testing::Message() << pr.p.x << ", " << pr.p.y);
    EXPECT_EQ(Physics2D::OverlapPoint(pr.p), pr.expected);
  }
  // Moving a parent moves the shape with it.
  GameObject* holder = Create("Holder");
  box->transform()->SetParent(holder->transform(), true);
  holder->transform()->localPosition({0, 10});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 10.5f}), box);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0.5f}), nullptr);
}

TEST_F(Physics2DTest, MasksTagsTriggersAndActivity) {
  LayerMask::SetLayerName(8, "Target");
  auto* target = Make<CircleCollider2D>("Target", {0, 0}, 8);
  target->gameObject()->tag("Hint");
  auto* wall = Make<CircleCollider2D>("Wall", {0, 0}, 0);
  wall->gameObject()->tag("Wall");
  auto* ignored = Make<CircleCollider2D>("Ignored", {3, 0}, 2);  // "Ignore Raycast"

  EXPECT_EQ(LayerMask::NameToLayer("Target"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::LayerToName(5), "UI");
  EXPECT_EQ(LayerMask::GetMask({"Target", "Default", "Nope"}), (1u << 8) | 1u);

  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::GetMask({"Target"})), target);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::GetMask({"Default"})), wall);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::GetMask({"UI"})), nullptr);
  // Both are under the point; the line test tells them apart by tag.
  int walls = 0, hints = 0;
  for (Collider2D* c : Physics2D::OverlapPointAll({0, 0})) {
    walls += c->gameObject()->CompareTag("Wall");
    hints += c->gameObject()->CompareTag("Hint");
  }
  EXPECT_EQ(walls, 1);
  EXPECT_EQ(hints, 1);
  // The default mask leaves out "Ignore Raycast"; an explicit one does not.
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}, LayerMask::kAll), ignored);

  EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 2u);
  target->isTrigger(true);
  EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 2u);  // triggers are seen by default
  Physics2D::queriesHitTriggers(false);
  EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 1u);
  Physics2D::queriesHitTriggers(true);

  wall->enabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), target);
  target->gameObject()->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  wall->enabled(true);
  Destroy(wall->gameObject());
  Frame();
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  LayerMask::ReloadNames();
}

TEST_F(Physics2DTest, TopmostByRendererOrderThenHierarchy) {
  auto* low = Make<BoxCollider2D>("Low", {0, 0});
  auto* high = Make<BoxCollider2D>("High", {0, 0});
  auto* later = Make<BoxCollider2D>("Later", {0, 0});
  low->gameObject()->AddComponent<OrderOnly>()->sortingOrder(5);
  high->gameObject()->AddComponent<OrderOnly>()->sortingOrder(10);
  // "Later" has no renderer: it sorts as order 0 and loses to both.
  EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), (std::vector<Collider2D*>{high, low, later}));

  // Same order: the one drawn later (later in the hierarchy) is on top.
  later->gameObject()->AddComponent<OrderOnly>()->sortingOrder(10);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), later);
  later->transform()->SetAsFirstSibling();
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), high);

  // A collider on a child of a drawn object sorts with that object.
  auto* child = Make<CircleCollider2D>("Child", {0, 0}, 0, low->transform());
  EXPECT_EQ(Physics2D::OverlapPointAll({0, 0})[2], child);
  low->GetComponent<OrderOnly>()->sortingOrder(50);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), child);

  // The sorting layer comes before the order.
  low->GetComponent<OrderOnly>()->sortingLayerName("Background");
  EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}),
            (std::vector<Collider2D*>{high, later, child, low}));
  high->GetComponent<OrderOnly>()->sortingLayerName("Top");
  high->GetComponent<OrderOnly>()->sortingOrder(-5);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), high);
}

TEST_F(Physics2DTest, RaysAndTheZeroLengthQuery) {
  auto* near = Make<BoxCollider2D>("Near", {3, 0});
  auto* far = Make<CircleCollider2D>("Far", {8, 0});
  auto* above = Make<CircleCollider2D>("Above", {0, 5});

  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, near);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
  EXPECT_EQ(hit.transform(), near->transform());
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.0f));  // stops short
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 2}).collider, above);
  EXPECT_NEAR(Physics2D::Raycast({0, 0}, {0, 2}).distance, 4.5f, 1e-4f);
  EXPECT_EQ(Physics2D::Raycast({10, 0}, {-1, 0}).collider, far);  // circles from outside
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));

  // Zero direction (the lens test) or zero distance (the line test): what is at the point.
  EXPECT_EQ(Physics2D::Raycast({8, 0.2f}, {0, 0}, 10).collider, far);
  EXPECT_EQ(Physics2D::Raycast({3, 0}, {0, 1}, 0).collider, near);
  EXPECT_EQ(Physics2D::Raycast({3, 0}, {0, 1}, 0).distance, 0);
  EXPECT_FALSE(Physics2D::Raycast({20, 0}, {0, 0}, 10));
  // A ray that starts inside hits there.
  EXPECT_EQ(Physics2D::Raycast({3.2f, 0}, {1, 0}).collider, near);
  EXPECT_EQ(Physics2D::Raycast({3.2f, 0}, {1, 0}).distance, 0);
}

}  // namespace
}  // namespace hs::test
