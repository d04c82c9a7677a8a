#include <gtest/gtest.h>

#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"
#include "engine/ui/UIRenderer.h"
#include "tests/engine/ui/UiTestScene.h"

namespace hs {
namespace {

TEST(TextCase, UpperCaseCoversTheGamesLanguages) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"level 12", "LEVEL 12"},
      {"Tiếng Việt: đồng hồ, ương, ỹ", "TIẾNG VIỆT: ĐỒNG HỒ, ƯƠNG, Ỹ"},
      {"русский ёжик", "РУССКИЙ ЁЖИК"},
      {"français élève, ça", "FRANÇAIS ÉLÈVE, ÇA"},
      {"español niño", "ESPAÑOL NIÑO"},
      {"português ação", "PORTUGUÊS AÇÃO"},
      {"Türkçe ığüşöç", "TÜRKÇE IĞÜŞÖÇ"},
      {"Straße", "STRAßE"},
      {"emoji 🍎 stay", "EMOJI 🍎 STAY"},
      {"bad \xff byte", "BAD \xff BYTE"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToUpperUtf8(c.in), c.out) << c.in;
}

class TextLayoutTest : public test::UiTest {};

TEST_F(TextLayoutTest, TextsSizeLayoutsAndDrawInTheirRectangle) {
  std::string why;
  if (!TextRasterizer::FontsAvailable(&why)) GTEST_SKIP() << why;
  RectTransform* r = Box("Label", {540, 960}, {400, 100}, nullptr, false);
  auto* t = r->gameObject()->AddComponent<Text>();
  t->text("A rather long sentence that has to wrap over several lines");
  t->fontSize(40);
  auto* fit = r->gameObject()->AddComponent<ContentSizeFitter>();
  fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Frame();
  // Wrapped at 400: more than one line of 40.
  float h = r->size().y;
  EXPECT_GT(h, 2 * 40.f);
  EXPECT_NEAR(h, t->preferredHeight(), 0.01f);
  EXPECT_GT(t->preferredWidth(), 400);
  // Drawn: one quad inside the rectangle, from a texture of the text.
  UIQuadList quads;
  UIRenderer::Collect(quads);
  ASSERT_EQ(quads.size(), 1u);
  Rect box = r->worldRect();
  for (const Vec2& c : quads[0].corners) {
    EXPECT_GE(c.x, box.x - 0.5f);
    EXPECT_LE(c.x, box.xMax() + 0.5f);
  }
  ASSERT_NE(t->texture(), nullptr);
  // Best fit shrinks the size until the text fits a fixed box.
  fit->enabled(false);
  r->sizeDelta({400, 100});
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 10;
  t->resizeTextMaxSize = 80;
  quads.clear();
  UIRenderer::Collect(quads);
  EXPECT_LT(t->fontSizeUsed(), 40);
  EXPECT_GE(t->fontSizeUsed(), 10);
  // When even the lower limit is too big the text goes smaller still: it never
  // spills out of its box.
  r->sizeDelta({160, 40});
  t->resizeTextMinSize = 30;
  quads.clear();
  UIRenderer::Collect(quads);
  EXPECT_LT(t->fontSizeUsed(), 30);
  ASSERT_EQ(quads.size(), 1u);
  box = r->worldRect();
  for (const Vec2& c : quads[0].corners) {
    EXPECT_GE(c.x, box.x - 1);
    EXPECT_LE(c.x, box.xMax() + 1);
    EXPECT_GE(c.y, box.y - 1);
    EXPECT_LE(c.y, box.yMax() + 1);
  }
}

}  // namespace
}  // namespace hs
