/*
 * Checks that scene JSON reaches the fields of the render components, and that bad values are
 * refused with a useful message. One test loads a whole scene from text, finds the objects by name
 * and reads the fields back through their getters. The other wraps one faulty component at a time
 * in a minimal scene and looks at the first error the loader hands back. Nothing is drawn here.
 */
#include <gtest/gtest.h>

#include "engine/assets/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

class RenderComponentsTest : public test::HeadlessWorld {
 protected:
  // Runs before each test body, so the engine's components are set up before SceneLoader meets
  // their type names.
  void SetUp() override { test::UseEngineComponents(); }
};

TEST_F(RenderComponentsTest, SceneFilesSetRendererFields) {
  // The scene mixes the accepted spellings on purpose of coverage: size as one number or a pair,
  // colour as an array or a hex string, positions with two or three numbers.
  const char* text = R"({ "name": "Piece", "children": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [ { "type": "Camera", "orthographicSize": 6, "backgroundColor": "#102030" } ] },
    { "name": "Apple", "position": [1.5, -0.5],
      "components": [ { "type": "SpriteRenderer", "sprite": "emoji:🍎", "size": 2.0, "order": 10,
                        "color": [1, 0.5, 0.5], "alpha": 0.25, "flipX": true,
                        "sortingLayer": "Foreground", "maskInteraction": "VisibleInsideMask" } ] },
    { "name": "Bar", "components": [ { "type": "SpriteRenderer", "sprite": "shape:rect", "size": [3, 0.2] } ] },
    { "name": "Lens", "components": [ { "type": "SpriteMask", "radius": 1.2 } ] },
    { "name": "Line", "components": [ { "type": "LineRenderer", "width": 0.1, "color": "#ff0000",
                                         "positions": [[0, 0], [1, 1, 0]], "order": 3 } ] },
    { "name": "Label", "components": [ { "type": "TextMesh", "text": "Hi", "characterSize": 0.7,
                                          "alignment": "Left", "wrapWidth": 4 } ] } ] })";
  // The fixture is itself a test::World, so w is a second name for it and w.scene() is the test's
  // own scene.
  test::World& w = *this;
  GameObject* root = SceneLoader::LoadText(text, "test.json", w.scene());
  // Fatal, because the lines below go through root.
  ASSERT_NE(root, nullptr);
  auto* apple = root->transform()->Find("Apple")->gameObject()->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(apple);
  EXPECT_EQ(apple->spriteSource(), "emoji:🍎");
  ASSERT_TRUE(apple->sprite());
  // A single number sets both sides: 2.0 becomes (2, 2), while Bar's [3, 0.2] is taken as it
  // stands.
  EXPECT_EQ(apple->size(), Vec2(2, 2));
  EXPECT_EQ(apple->sortingOrder(), 10);
  EXPECT_EQ(apple->sortingLayerName(), "Foreground");
  // The three-number colour gives red, green and blue, and the separate "alpha" field supplies the
  // 0.25.
  EXPECT_EQ(apple->color(), Color(1, 0.5f, 0.5f, 0.25f));
  EXPECT_TRUE(apple->flipX());
  EXPECT_EQ(apple->maskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
  auto* bar = root->transform()->Find("Bar")->gameObject()->GetComponent<SpriteRenderer>();
  EXPECT_EQ(bar->size(), Vec2(3, 0.2f));
  EXPECT_FLOAT_EQ(
      root->transform()->Find("Lens")->gameObject()->GetComponent<SpriteMask>()->radius(), 1.2f);
  auto* line = root->transform()->Find("Line")->gameObject()->GetComponent<LineRenderer>();
  EXPECT_EQ(line->positionCount(), 2);
  // The one "color" field reaches the start colour, and a hex string without alpha digits comes
  // out opaque.
  EXPECT_EQ(line->startColor(), Color(1, 0, 0, 1));
  EXPECT_EQ(line->sortingOrder(), 3);
  auto* label = root->transform()->Find("Label")->gameObject()->GetComponent<TextMesh>();
  EXPECT_EQ(label->text(), "Hi");
  EXPECT_EQ(label->alignment(), TextAlignment::Left);
  Camera* cam = Camera::main();
  ASSERT_TRUE(cam);
  EXPECT_FLOAT_EQ(cam->orthographicSize(), 6);
}

TEST_F(RenderComponentsTest, BadFieldsNameTheFileAndPointer) {
  // message is a piece of text the error must contain: the JSON pointer to the field, an accepted
  // value, or the reason.
  struct Case {
    const char* component;
    const char* message;
  };
  const Case cases[] = {
      {R"({ "type": "SpriteRenderer", "sprite": "apple.png" })", "/components/0/sprite"},
      {R"({ "type": "SpriteRenderer", "sprite": "shape:rect", "size": "big" })",
       "/components/0/size"},
      {R"({ "type": "SpriteRenderer", "maskInteraction": "Inside" })", "VisibleInsideMask"},
      {R"({ "type": "SpriteRenderer", "sortingLayer": "Nowhere" })", "unknown sorting layer"},
      {R"({ "type": "TextMesh", "alignment": "Middle" })", "/components/0/alignment"},
  };
  for (const Case& c : cases) {
    // The faulty component is the only one in its list, hence index 0 in the pointers above.
    std::string text = std::string(R"({ "name": "P", "components": [ )") + c.component + " ] }";
    // Declared inside the loop, so errors[0] belongs to this case and not to an earlier one.
    SceneLoader::Errors errors;
    EXPECT_EQ(SceneLoader::LoadText(text, "bad.json", scene(), nullptr, &errors), nullptr)
        << c.component;
    ASSERT_FALSE(errors.empty()) << c.component;
    EXPECT_NE(errors[0].find("bad.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
  }
}

}  // namespace
}  // namespace hs
