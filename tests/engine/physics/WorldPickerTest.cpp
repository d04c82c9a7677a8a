// Presses reach the topmost collider under the pointer; that object keeps the
// press through drags and gets the release wherever it happens.
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Draggable.h"
#include "engine/physics/WorldPicker.h"
#include "engine/render/Renderer.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PointerInput.h"

namespace hs::test {
namespace {

class Drawn final : public Renderer {
  HS_COMPONENT(Drawn)

 public:
  void Draw(RenderContext&) override {}
};

class Hooks final : public Component {
  HS_COMPONENT(Hooks)

 public:
  std::vector<std::string> seen;
  Vec2 lastWorld;
  void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
  void OnPointerDrag(const PointerEvent& e) override { Note("drag", e); }
  void OnPointerUp(const PointerEvent& e) override { Note("up", e); }

 private:
  void Note(const char* what, const PointerEvent& e) {
    if (seen.empty() || seen.back() != what || std::string(what) != "drag") seen.push_back(what);
    lastWorld = e.worldPosition;
  }
};

class WorldPickerTest : public HeadlessWorld {
 protected:
  void SetUp() override {
    UseEngineComponents();  // installs the world picker
    ASSERT_TRUE(WorldPicker::installed());
  }
  Hooks* Item(const std::string& name, Vec2 pos, int order, Vec2 size = {1, 1}) {
    GameObject* g = Create(name);
    g->transform()->localPosition(pos);
    g->AddComponent<BoxCollider2D>()->size(size);
    g->AddComponent<Drawn>()->sortingOrder(order);
    return g->AddComponent<Hooks>();
  }
};

TEST_F(WorldPickerTest, ThePressGoesToTheTopmostAndStaysWithItUntilRelease) {
  Hooks* back = Item("Back", {0, 0}, 1, {4, 4});
  Hooks* front = Item("Front", {0, 0}, 5);
  PointerInput pointer(*this);

  pointer.Press({0.2f, 0.2f});
  EXPECT_EQ(front->seen, std::vector<std::string>{"down"});
  EXPECT_TRUE(back->seen.empty());
  EXPECT_EQ(PointerRouter::Captured(), front->gameObject());
  // Dragging off the item and releasing far outside still ends at the item.
  pointer.MoveTo({1.5f, 0});
  pointer.MoveTo({3, 3});
  pointer.ReleaseAt({3, 3});
  EXPECT_EQ(front->seen, (std::vector<std::string>{"down", "drag", "up"}));
  EXPECT_NEAR(front->lastWorld.x, 3, 0.05f);
  EXPECT_TRUE(back->seen.empty());
  EXPECT_EQ(PointerRouter::Captured(), nullptr);

  // Beside the front item the back one is hit.
  pointer.Tap({1.5f, 1.5f});
  EXPECT_EQ(back->seen, (std::vector<std::string>{"down", "up"}));

  // Raise the back item above the front one.
  back->GetComponent<Drawn>()->sortingOrder(9);
  pointer.Tap({0, 0});
  EXPECT_EQ(back->seen.size(), 4u);
  EXPECT_EQ(front->seen.size(), 3u);
}

TEST_F(WorldPickerTest, UiPickersGoFirstAndIgnoredLayersAreNotPicked) {
  Hooks* item = Item("Item", {0, 0}, 0);
  Hooks* panel = Item("Panel", {10, 10}, 0);  // stands in for a UI control
  {
    PointerRouter::ScopedPicker ui(PointerRouter::kUiPriority,
                                   [&](const PointerEvent&) -> Component* { return panel; });
    PointerInput pointer(*this);
    pointer.Tap({0, 0});
    EXPECT_TRUE(item->seen.empty());
    EXPECT_EQ(panel->seen, (std::vector<std::string>{"down", "up"}));
  }
  item->gameObject()->layer(2);  // "Ignore Raycast"
  PointerInput pointer(*this);
  pointer.Tap({0, 0});
  EXPECT_TRUE(item->seen.empty());
  item->gameObject()->layer(0);
  pointer.Tap({0, 0});
  EXPECT_EQ(item->seen, (std::vector<std::string>{"down", "up"}));
}

TEST_F(WorldPickerTest, ADraggableFollowsThePointerAndRunsItsDrop) {
  GameObject* g = Create("Item");
  g->transform()->localPosition({1, 1});
  g->AddComponent<CircleCollider2D>()->radius(0.5f);
  auto* drag = g->AddComponent<Draggable>();
  int drops = 0;
  drag->onDrop.AddListener([&] { ++drops; });
  Frame();

  PointerInput pointer(*this);
  pointer.Drag({1.2f, 1.0f}, {3.2f, -1.0f});
  // The grab offset is kept: it lands 0.2 left of the pointer.
  EXPECT_NEAR(g->transform()->position().x, 3.0f, 0.05f);
  EXPECT_NEAR(g->transform()->position().y, -1.0f, 0.05f);
  EXPECT_EQ(drops, 1);
  EXPECT_FALSE(drag->isDragging());

  drag->autoBack = true;
  pointer.Drag({3, -1}, {0, 0});
  EXPECT_EQ(g->transform()->position(), Vec3(1, 1, 0));  // back to where it started
  EXPECT_EQ(drops, 2);
}

}  // namespace
}  // namespace hs::test
