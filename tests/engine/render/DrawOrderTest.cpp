/*
 * Builds small sprite scenes, draws them into a recording backend and compares the names of the
 * drawn objects in order. The tests share one path: Sprite sets layer and order, and Drawn runs a
 * whole frame and reads back what the backend noted. The last test goes through
 * SceneRenderer::Render instead, to cover overlays and the frame totals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

class DrawOrderTest : public test::HeadlessWorld {
 protected:
  SpriteRenderer* Sprite(const std::string& name, const std::string& layer, int order,
                         Transform* parent = nullptr) {
    auto* s = Create(name, parent)->AddComponent<SpriteRenderer>();
    s->spriteSource("shape:rect");
    s->sortingLayerName(layer);
    s->sortingOrder(order);
    return s;
  }
  std::vector<std::string> Drawn() {
    backend.BeginFrame(Color::Black());
    SceneRenderer::DrawWorld(scene(), backend);
    backend.EndFrame();
    std::vector<std::string> names;
    // The cast is unchecked, so whatever draws into this backend must pass a Component as its
    // source.
    for (const auto& d : backend.draws())
      names.push_back(static_cast<const Component*>(d.source)->gameObject()->name());
    return names;
  }
  NullRenderBackend backend;
};

TEST_F(DrawOrderTest, LayerThenOrderThenHierarchy) {
  SpriteRenderer* a = Sprite("a", "Default", 5);
  Sprite("b", "Background", 50);
  Sprite("c", "Default", 5, a->transform());  // after its parent in the hierarchy
  Sprite("d", "Default", -1);
  Sprite("e", "Foreground", 0);
  Sprite("f", "Default", 5);
  // Layers decide first, so "b" leads despite its order of 50 and "e" ends despite its 0. Within
  // Default, "d" has the lowest order; "a", "c" and "f" tie at 5 and follow the hierarchy, where
  // child "c" comes before the later sibling "f".
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"b", "d", "a", "c", "f", "e"}));
}

TEST_F(DrawOrderTest, OrderChangesTakeEffectOnTheNextFrame) {
  Sprite("a", "Default", 0);
  SpriteRenderer* b = Sprite("b", "Default", 1);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"a", "b"}));
  b->sortingOrder(-5);  // a dragged item lifted or dropped
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"b", "a"}));
  // Moving "b" to the front matters just once the orders are equal; by creation it would come
  // after "a".
  b->transform()->SetAsFirstSibling();
  b->sortingOrder(0);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"b", "a"})) << "same order: hierarchy decides";
}

// Each hidden sprite is ruled out for a different reason: disabled component, inactive object,
// zero alpha, or a place outside the view.
TEST_F(DrawOrderTest, HiddenRenderersAreNotDrawn) {
  SpriteRenderer* off = Sprite("off", "Default", 0);
  off->enabled(false);
  Sprite("inactive", "Default", 0)->gameObject()->SetActive(false);
  SpriteRenderer* clear = Sprite("clear", "Default", 0);
  clear->color({1, 1, 1, 0});
  SpriteRenderer* away = Sprite("away", "Default", 0);
  away->transform()->position({100, 0, 0});  // far outside the view
  Sprite("shown", "Default", 0);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"shown"}));
}

TEST_F(DrawOrderTest, MaskedRunsGoThroughOneLayerEach) {
  Sprite("bg", "Default", 0);
  SpriteRenderer* in1 = Sprite("in1", "Default", 1);
  SpriteRenderer* in2 = Sprite("in2", "Default", 2);
  SpriteRenderer* out = Sprite("out", "Default", 3);
  Sprite("top", "Default", 4);
  in1->maskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  in2->maskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  out->maskInteraction(SpriteMaskInteraction::VisibleOutsideMask);

  // No mask: nothing is inside it, everything is outside.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"bg", "out", "top"}));
  EXPECT_EQ(backend.stats().layers, 0);

  Create("lens")->AddComponent<SpriteMask>()->radius(1);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"bg", "in1", "in2", "out", "top"}));
  // Neighbours with the same mask interaction share a layer: "in1" and "in2" take one and "out"
  // the other. "bg" and "top" are drawn outside both.
  EXPECT_EQ(backend.stats().layers, 2);
  std::vector<bool> inLayer;
  for (const auto& d : backend.draws()) inLayer.push_back(d.inLayer);
  EXPECT_EQ(inLayer, (std::vector<bool>{false, true, true, true, false}));
}

TEST_F(DrawOrderTest, UnknownSortingLayerWarnsOnceAndDrawsAsDefault) {
  Sprite("a", "Default", 1);
  Sprite("b", "NoSuchLayer", 0);
  Sprite("c", "NoSuchLayer", 2);
  // Orders 0, 1 and 2 interleave across both names, which shows that the unknown layer sorts as
  // Default and not before or after it. Two sprites name it, yet it is logged once.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(log().Count("NoSuchLayer"), 1);
}

TEST_F(DrawOrderTest, CountsDrawCallsAndOverlaysComeAfterTheWorld) {
  Sprite("a", "Default", 0);
  Sprite("b", "Default", 0);
  std::vector<long> seen;
  int id = SceneRenderer::AddOverlay(
      10, [&](Scene&, RenderBackend& b) { seen.push_back(b.stats().drawCalls); });
  SceneRenderer::Render(scene(), backend);
  SceneRenderer::RemoveOverlay(id);
  SceneRenderer::Render(scene(), backend);
  // The overlay saw 2 draw calls, so both sprites were drawn before it ran. It has one entry
  // because it was removed before the second frame.
  EXPECT_EQ(seen, (std::vector<long>{2}));
  EXPECT_EQ(backend.stats().frames, 2);
  // Two frames of two sprites make 4; the total runs on across frames.
  EXPECT_EQ(backend.stats().totalDrawCalls, 4);
}

}  // namespace
}  // namespace hs
