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

// A title between two icons whose rectangles run under its own: the text
// keeps out from under them, centred, wrapping or shrinking; a text that
// fits between them is drawn as before. A label without best fit shrinks too
// when its text does not fit, down to half its size.
TEST_F(TextLayoutTest, ALabelBesideIconsShrinksToStayClearOfThem) {
  std::string why;
  if (!TextRasterizer::FontsAvailable(&why)) GTEST_SKIP() << why;
  RectTransform* bar = Box("Bar", {540, 1800}, {1080, 200});
  RectTransform* title = Box("Title", {540, 1800}, {640, 160}, bar->transform(), false);
  Box("Gear", {95, 1800}, {130, 130}, bar->transform());
  RectTransform* grid = Box("Grid", {835, 1800}, {130, 130}, bar->transform());
  auto* t = title->gameObject()->AddComponent<Text>();
  t->font = FontFace::Display;
  t->alignment = TextAnchor::MiddleCenter;
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 32;
  t->resizeTextMaxSize = 64;
  Frame();
  // The grid's left edge (770) is 230 from the centre: 460 wide, centred.
  Rect clear = t->clearRect();
  EXPECT_NEAR(clear.width, 460, 0.5f);
  EXPECT_NEAR(clear.center().x, title->rect().center().x, 0.5f);
  auto drawn = [&](const std::string& text) {
    t->text(text);
    UIQuadList quads;
    UIRenderer::Collect(quads);
    for (const UIQuad& q : quads)
      if (q.texture == t->texture().get())
        return Rect::MinMax(q.corners[0].x, q.corners[0].y, q.corners[2].x, q.corners[2].y);
    return Rect{};
  };
  for (const char* text : {"Bản đồ màn chơi", "Карта уровней", "Carte des niveaux"}) {
    Rect at = drawn(text);
    EXPECT_GT(at.width, 200) << text;
    EXPECT_GE(at.xMin(), 310 - 1) << text << " as far from the centre as the grid";
    EXPECT_LE(at.xMax(), 770 + 1) << text << " under the grid button";
    EXPECT_NEAR(at.center().x, 540, 1.5f) << text << " stays centred";
    EXPECT_GE(t->fontSizeUsed(), 32) << text;
  }
  EXPECT_EQ((drawn("Map"), t->fontSizeUsed()), 64) << "a short title keeps its size";
  // A hidden icon, or one behind the whole title (a background), takes nothing.
  grid->gameObject()->SetActive(false);
  EXPECT_NEAR(t->clearRect().width, 640, 0.5f) << "the gear is clear of the title's rectangle";
  grid->gameObject()->SetActive(true);
  Box("Back", {540, 1800}, {700, 180}, bar->transform());
  EXPECT_NEAR(t->clearRect().width, 460, 0.5f);

  // Without best fit: a text too long for its box shrinks, down to the floor.
  RectTransform* row = Box("Row", {540, 600}, {300, 60}, nullptr, false);
  auto* label = row->gameObject()->AddComponent<Text>();
  label->fontSize(40);
  label->text("Vibrate");
  Frame();
  UIQuadList quads;
  UIRenderer::Collect(quads);
  EXPECT_EQ(label->fontSizeUsed(), 40) << "a text that fits keeps its size";
  label->text("Background music and sounds");
  quads.clear();
  UIRenderer::Collect(quads);
  EXPECT_LT(label->fontSizeUsed(), 40);
  EXPECT_GE(label->fontSizeUsed(), label->minimumSize());
  EXPECT_EQ(label->minimumSize(), 20);
  ASSERT_NE(label->texture(), nullptr);
  EXPECT_LE(label->texture()->height(), 60) << "it fits the box's height";
  label->text(std::string(300, 'W'));
  quads.clear();
  UIRenderer::Collect(quads);
  EXPECT_EQ(label->fontSizeUsed(), 20) << "no smaller than the floor";
}

// A level number in a tall cell with a lock in its corner: the lock is above
// the number's row, so the number keeps the cell's width and its size. A
// number or word too wide for its box shrinks to fit it on one line instead
// of breaking between its letters.
TEST_F(TextLayoutTest, AWordTooWideShrinksInsteadOfBreaking) {
  std::string why;
  if (!TextRasterizer::FontsAvailable(&why)) GTEST_SKIP() << why;
  RectTransform* cell = Box("Cell", {540, 1000}, {300, 500});
  RectTransform* number = Box("Number", {540, 1000}, {300, 500}, cell->transform(), false);
  Box("Lock", {540 + 150 - 14 - 45, 1000 + 250 - 14 - 45}, {90, 90}, cell->transform());
  auto* t = number->gameObject()->AddComponent<Text>();
  t->font = FontFace::Display;
  t->alignment = TextAnchor::MiddleCenter;
  t->fontSize(110);
  Frame();
  EXPECT_NEAR(t->clearRect().width, 300, 0.5f) << "the lock is not beside the number";
  auto draw = [&](Text* text, const std::string& s) {
    text->text(s);
    UIQuadList quads;
    UIRenderer::Collect(quads);
    EXPECT_TRUE(text->texture()) << s;
  };
  for (const char* n : {"10", "12", "80"}) {
    draw(t, n);
    EXPECT_EQ(t->fontSizeUsed(), 110) << n;
  }
  // One word a little too wide: smaller, on one line.
  RectTransform* narrow = Box("Narrow", {540, 300}, {70, 200}, nullptr, false);
  for (bool bestFit : {false, true}) {
    auto* label = narrow->gameObject()->GetComponent<Text>();
    if (!label) label = narrow->gameObject()->AddComponent<Text>();
    label->font = FontFace::Display;
    label->alignment = TextAnchor::MiddleCenter;
    label->fontSize(80);
    label->resizeTextForBestFit = bestFit;
    label->resizeTextMinSize = 40;
    label->resizeTextMaxSize = 80;
    for (const char* word : {"10", "Ad"}) {
      draw(label, word);
      ASSERT_TRUE(label->texture());
      EXPECT_LT(label->fontSizeUsed(), 80) << word << (bestFit ? " best fit" : "");
      EXPECT_LT(label->texture()->height(), 1.5 * TextRasterizer::LineHeight(label->fontSizeUsed()))
          << word << " on one line" << (bestFit ? ", best fit" : "");
    }
  }
}

}  // namespace
}  // namespace hs
