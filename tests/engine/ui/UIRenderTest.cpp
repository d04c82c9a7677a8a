/*
 * Checks what the UI hands to the renderer and what reaches the backend. Cases build a canvas
 * tree, run Frame(), and either collect the quads directly with UIRenderer::Collect or render the
 * whole scene into a NullRenderBackend and inspect its draws. Together they cover draw order,
 * opacity, clipping and the skipping of hidden content. The last case loads a menu from scene text
 * and checks its layout, its button actions and its error messages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/assets/SceneLoader.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "tests/engine/ui/UiTestScene.h"

namespace hs {
namespace {

class UIRenderTest : public test::UiTest {};

// Opacity multiplies down the tree: the group's 0.5 leaves A at 0.5 and turns B's own 0.5 into
// 0.25. C is on the other canvas and keeps its full alpha.
TEST_F(UIRenderTest, CanvasesDrawOverTheWorldInSortingOrderWithTheirGroupsOpacity) {
  RectTransform* a = Box("A", {540, 960}, {200, 200});
  a->GetComponent<Image>()->color({1, 0, 0, 1});
  a->gameObject()->AddComponent<CanvasGroup>()->alpha(0.5f);
  RectTransform* b = Box("B", {540, 960}, {100, 100}, a->transform());
  b->GetComponent<Image>()->color({0, 1, 0, 0.5f});
  GameObject* top = Create("Top");
  top->AddComponent<Canvas>()->sortingOrder(5);
  // Made first in the scene but on the later canvas: drawn last.
  GameObject* c = Create("C", top->transform());
  c->AddComponent<RectTransform>();
  c->AddComponent<Image>()->color({0, 0, 1, 1});
  // Below the 5 of the top canvas, so A and B come out before C.
  canvas->sortingOrder(1);
  Frame();

  UIQuadList quads;
  UIRenderer::Collect(quads);
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(quads[1].color, (Color{0, 1, 0, 0.25f}));
  EXPECT_EQ(quads[2].color, (Color{0, 0, 1, 1}));
  // Corner 0 is the lower left and corner 2 the upper right. B is 100 wide around (540, 960),
  // hence 490 to 590 and 910 to 1010.
  EXPECT_EQ(quads[1].corners[0], (Vec2{490, 910}));
  EXPECT_EQ(quads[1].corners[2], (Vec2{590, 1010}));

  // Through the scene renderer: one draw per quad here (colours differ only).
  NullRenderBackend backend(1080, 1920);
  SceneRenderer::Render(scene(), backend);
  EXPECT_EQ(UIRenderer::lastQuadCount(), 3);
  EXPECT_GE(backend.draws().size(), 1u);
  // Nothing drawn once the group is transparent.
  a->GetComponent<CanvasGroup>()->alpha(0);
  // Emptied so that the count covers this pass alone. The quad that remains is C, as the group
  // takes both A and its child B out.
  quads.clear();
  UIRenderer::Collect(quads);
  EXPECT_EQ(quads.size(), 1u);
}

// A full-screen opaque backdrop (the splash) hides the world and every
// canvas drawn before it; anything less than that hides nothing.
TEST_F(UIRenderTest, WhatAnOpaqueFullScreenImageHidesIsNotDrawn) {
  auto* world = Create("World")->AddComponent<SpriteRenderer>();
  world->spriteSource("shape:rect");
  Box("Below", {540, 960}, {200, 200})->GetComponent<Image>()->color({1, 0, 0, 1});
  RectTransform* cover = Box("Cover", {540, 960}, {1080, 1920});
  Box("Above", {540, 960}, {100, 100})->GetComponent<Image>()->color({0, 1, 0, 1});
  NullRenderBackend backend(1080, 1920);
  // Gives the number of UI quads and whether the world sprite was among the draws, recognised by
  // its source pointer. A restored case expects false after a true, so draws() has to describe the
  // latest render alone.
  auto frame = [&] {
    Frame();
    SceneRenderer::Render(scene(), backend);
    bool worldDrawn = false;
    for (const auto& d : backend.draws()) worldDrawn = worldDrawn || d.source == world;
    return std::pair<int, bool>{UIRenderer::lastQuadCount(), worldDrawn};
  };
  // Cover and Above only, and the world not at all.
  EXPECT_EQ(frame(), (std::pair<int, bool>{2, false}));

  struct Case {
    const char* what;
    std::function<void()> change;
    // Three means Below, Cover and Above. A disabled cover draws nothing itself, leaving two, the
    // same number as when it hides Below, so the world flag is what tells these apart.
    int quads;  // Below is among them
  };
  Image* img = cover->GetComponent<Image>();
  const Case cases[] = {
      {"translucent",
       [&] {
         img->color({1, 1, 1, 0.99f});
       },
       3},
      {"fading group", [&] { cover->gameObject()->AddComponent<CanvasGroup>()->alpha(0.5f); }, 3},
      {"short of an edge",
       [&] {
         // One unit short is enough to let something behind show at an edge.
         cover->sizeDelta({1080, 1919});
       },
       3},
      {"turned",
       [&] {
         cover->transform()->localEulerAngles({0, 0, 1});
       },
       3},
      {"a sprite", [&] { img->spriteSource("shape:rect"); }, 3},
      {"disabled", [&] { img->enabled(false); }, 2},
  };
  // Every case spoils one property of the cover, checks that the content behind is back, and then
  // restores it. The closing check proves the restore worked, so no case passes thanks to an
  // earlier one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* g = cover->gameObject();
    c.change();
    auto [quads, worldDrawn] = frame();
    EXPECT_EQ(quads, c.quads);
    EXPECT_TRUE(worldDrawn);
    // Back to an opaque full-screen rectangle.
    img->enabled(true);
    img->color({1, 1, 1, 1});
    img->sprite(nullptr);
    cover->sizeDelta({1080, 1920});
    cover->transform()->localEulerAngles({0, 0, 0});
    // The group exists from the fading case onwards and stays on the cover, so its alpha is set
    // back instead of the component being removed.
    if (auto* group = g->GetComponent<CanvasGroup>()) group->alpha(1);
    EXPECT_EQ(frame(), (std::pair<int, bool>{2, false}));
  }
}

// The mask's own image is drawn unclipped while its child carries the mask's rectangle. Inside
// spans y 1100 to 1300 and so crosses the view's top edge at 1160.
TEST_F(UIRenderTest, MasksClipWhatTheyHold) {
  RectTransform* view = Box("View", {540, 960}, {400, 400});
  view->gameObject()->AddComponent<RectMask2D>();
  Box("Inside", {540, 1200}, {100, 200}, view->transform());
  Frame();
  UIQuadList quads;
  UIRenderer::Collect(quads);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_FALSE(quads[0].clipped);
  EXPECT_TRUE(quads[1].clipped);
  // The view's corner is 540 - 200 = 340 and 960 - 200 = 760.
  EXPECT_EQ(quads[1].clip, (Rect{340, 760, 400, 400}));
}

TEST_F(UIRenderTest, UiObjectsLoadFromSceneFiles) {
  test::UseEngineComponents();
  const char* text = R"({ "name": "Menu", "components": [
      { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } ],
    "children": [
      { "name": "Play", "components": [
          { "type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
            "sizeDelta": [400, 140], "anchoredPosition": [0, 80] },
          { "type": "Image", "color": "#2e8b57", "imageType": "Sliced" },
          { "type": "Button", "colors": { "pressedColor": "#808080" },
            "onClick": [ { "target": "/Play:Image", "method": "SetNativeSize" },
                         { "target": "/Label:Text", "method": "SetText", "arg": "pressed" } ] } ] },
      { "name": "Label", "components": [
          { "type": "RectTransform", "sizeDelta": [300, 60] },
          { "type": "Text", "text": "Play", "alignment": "MiddleCenter", "uppercase": true } ] } ] })";
  SceneLoader::Errors errors;
  // Loaded under the canvas, so the root's stretched anchors cover the screen and Play's bottom
  // centre anchor is at (540, 0).
  GameObject* menu =
      SceneLoader::LoadText(text, "menu.json", scene(), canvas->transform(), &errors);
  ASSERT_TRUE(menu) << (errors.empty() ? "" : errors.front());
  Frame();
  GameObject* play = menu->transform()->Find("Play")->gameObject();
  Rect r = play->GetComponent<RectTransform>()->worldRect();
  // Half of 400 left of x 540 gives 340, and the anchored y of 80 is the bottom edge because the
  // pivot is there.
  EXPECT_EQ(r, (Rect{340, 80, 400, 140}));
  auto* b = play->GetComponent<Button>();
  EXPECT_EQ(b->colors.pressedColor, (Color{128 / 255.f, 128 / 255.f, 128 / 255.f, 1}));
  // Runs the actions listed in the scene text, whose target paths start below the loaded root. The
  // label's text() gives the string as set, in lower case, even though uppercase is on.
  b->Press();
  EXPECT_EQ(menu->transform()->Find("Label")->GetComponent<Text>()->text(), "pressed");

  // A wrong field names the file, the place and the problem.
  errors.clear();
  // An unknown enum value makes the whole load fail with a null result.
  EXPECT_FALSE(SceneLoader::LoadText(
      R"({ "name": "X", "components": [ { "type": "Image", "imageType": "Round" } ] })", "bad.json",
      scene(), nullptr, &errors));
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("bad.json"), std::string::npos);
  EXPECT_NE(errors.front().find("imageType"), std::string::npos);
}

}  // namespace
}  // namespace hs
