#include "engine/render/TextRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "tests/engine/render/Pixels.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

// The edges are pixel rows and columns counted from the top left, both ends included; they stay -1
// when no pixel is opaque enough.
struct Ink {
  int letters = 0;  // pixels of the text colour (pure blue here)
  int colour = 0;   // strongly coloured pixels that are not that blue (emoji)
  int top = -1, bottom = -1, left = -1, right = -1;
};

Ink Scan(const Texture2D& t) {
  Ink ink;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      Color32 c = t.GetPixel(x, y);
      if (c.a < 128) continue;
      // Blue is tested first because it is strongly coloured as well: its spread of 255 would
      // otherwise count it as emoji. Grey or white pixels fall in neither count but still widen
      // the box.
      if (c.b > 200 && c.r < 40 && c.g < 40)
        ++ink.letters;
      else if (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 80)
        ++ink.colour;
      // Rows are visited from top to bottom, so the first hit fixes top and the latest one is
      // bottom. Columns restart on each row and need a real minimum and maximum.
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
      if (ink.left < 0 || x < ink.left) ink.left = x;
      ink.right = std::max(ink.right, x);
    }
  return ink;
}

class TextTest : public test::HeadlessWorld {
 protected:
  void SetUp() override {
    std::string why;
    // A fatal failure in SetUp keeps the test body from running, so missing fonts are reported
    // once with their reason.
    ASSERT_TRUE(TextRasterizer::FontsAvailable(&why)) << why;
  }
  // The colour must stay pure blue, since that is what Scan counts as letters.
  TextStyle Blue(int size = 40) {
    TextStyle s;
    s.size = size;
    s.color = {0, 0, 1};
    return s;
  }
};

TEST_F(TextTest, LettersAndEmojiMixInOneText) {
  auto t = TextRasterizer::Render("Apple 🍎 pie", Blue());
  ASSERT_TRUE(t);
  Ink ink = Scan(*t);
  EXPECT_GT(ink.letters, 200) << "letters in the text colour";
  EXPECT_GT(ink.colour, 200) << "the emoji keeps its own colours";
  auto plain = TextRasterizer::Render("Apple pie", Blue());
  EXPECT_GT(t->width(), plain->width() + 20) << "the emoji takes room on the line";
  EXPECT_EQ(t->height(), plain->height()) << "and keeps the line height";
  EXPECT_EQ(Scan(*plain).colour, 0);
}

// Only recently used font sizes stay open; one closed and opened again
// draws the same pixels.
TEST_F(TextTest, AFontSizeOpenedAgainDrawsTheSame) {
  const std::string text = "Xin chào 日本 🍎";
  auto first = TextRasterizer::Render(text, Blue(37));
  ASSERT_TRUE(first);
  // Measures at the 56 even sizes from 8 to 118. 37 is odd, so the loop never uses it and it
  // becomes the least recently used size.
  for (int size = 8; size < 120; size += 2) TextRasterizer::Measure(text, Blue(size));
  auto again = TextRasterizer::Render(text, Blue(37));
  ASSERT_TRUE(again);
  ASSERT_EQ(again->width(), first->width());
  ASSERT_EQ(again->height(), first->height());
  EXPECT_TRUE(again->pixels() == first->pixels());
}

TEST_F(TextTest, JoinedEmojiSequencesAreOneCharacter) {
  TextStyle s = Blue();
  int single = TextRasterizer::Measure("👍", s).width;
  // The modifier is a code point of its own; laid out separately it would add to the width. The
  // family, flag and keycap below are likewise several code points that must take the room of one.
  EXPECT_EQ(TextRasterizer::Measure("👍🏽", s).width, single) << "skin tone modifier";
  EXPECT_EQ(TextRasterizer::Measure("👨‍👩‍👧", s).width, single)
      << "zero-width-joined family";
  EXPECT_EQ(TextRasterizer::Measure("🇻🇳", s).width, single) << "flag pair";
  EXPECT_EQ(TextRasterizer::Measure("1️⃣", s).width, single) << "keycap on a plain digit";
  EXPECT_LT(TextRasterizer::Measure("1", s).width, single) << "a digit alone stays text";
}

TEST_F(TextTest, StackedVietnameseMarksAreShaped) {
  TextStyle s = Blue(48);
  Ink plain = Scan(*TextRasterizer::Render("e", s));
  Ink composed = Scan(*TextRasterizer::Render("ệ", s));                // one code point
  Ink decomposed = Scan(*TextRasterizer::Render("e\u0323\u0302", s));  // e + dot below + circumflex
  // Rows count downwards, so a smaller top is higher up. The same size and a single line let rows
  // be compared between pictures.
  EXPECT_LT(composed.top, plain.top - 5) << "the circumflex sits above the e";
  EXPECT_GT(composed.bottom, plain.bottom + 3) << "the dot sits below it";
  // Marks placed by the shaper land where the precomposed glyph has them.
  EXPECT_NEAR(decomposed.top, composed.top, 3);
  EXPECT_NEAR(decomposed.bottom, composed.bottom, 3);
  EXPECT_NEAR(decomposed.right - decomposed.left, composed.right - composed.left, 3);
  // Cyrillic comes from the text font, not as boxes: letters differ in shape.
  auto a = TextRasterizer::Render("Привет", s), b = TextRasterizer::Render("Пока", s);
  EXPECT_GT(Scan(*a).letters, 100);
  EXPECT_NE(a->width(), b->width());
}

TEST_F(TextTest, WrappingBreaksAtSpacesAndAlignsLines) {
  TextStyle s = Blue(32);
  const std::string text = "How many eggs are in the empty basket?";
  TextSize one = TextRasterizer::Measure(text, s);
  EXPECT_EQ(one.lines, 1);
  // Half of the one-line width cannot hold the text on one line, so at least one break is forced.
  s.wrapWidth = one.width / 2;
  TextSize wrapped = TextRasterizer::Measure(text, s);
  EXPECT_GE(wrapped.lines, 2);
  EXPECT_LE(wrapped.width, s.wrapWidth);
  // Each line after the first adds one LineHeight to the height of a single line: three lines are
  // two line heights plus the height of "Hg".
  EXPECT_EQ(wrapped.height, (wrapped.lines - 1) * TextRasterizer::LineHeight(32) +
                                TextRasterizer::Measure("Hg", Blue(32)).height);
  // A word longer than the line is cut between letters.
  s.wrapWidth = 40;
  TextSize cut = TextRasterizer::Measure("Supercalifragilistic", s);
  EXPECT_GT(cut.lines, 2);
  EXPECT_LE(cut.width, 40);
  // Newlines always break; alignment moves the short line.
  TextStyle left = Blue(32), right = Blue(32);
  right.alignment = TextAlignment::Right;
  auto l = TextRasterizer::Render("wide line\nx", left),
       r = TextRasterizer::Render("wide line\nx", right);
  ASSERT_EQ(l->width(), r->width());
  // Finds the first column with ink in the lower half, where only the second line's "x" is; the
  // wide line above would hide its position.
  auto lowerLeftmost = [](const Texture2D& t) {
    for (int x = 0; x < t.width(); ++x)
      for (int y = t.height() / 2; y < t.height(); ++y)
        if (t.GetPixel(x, y).a > 128) return x;
    return -1;
  };
  EXPECT_LT(lowerLeftmost(*l), 5);
  EXPECT_GT(lowerLeftmost(*r), l->width() / 2);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
  const std::string text = "Tap the largest animal";
  // The numbers are the box width and height, then the smallest and largest size to try.
  int big = TextRasterizer::BestFitSize(text, Blue(), 600, 100, 10, 80);
  int small = TextRasterizer::BestFitSize(text, Blue(), 200, 100, 10, 80);
  EXPECT_LT(small, big);
  TextStyle s = Blue(small);
  s.wrapWidth = 200;
  TextSize fit = TextRasterizer::Measure(text, s);
  EXPECT_LE(fit.width, 200);
  EXPECT_LE(fit.height, 100);
  // small is below big, and big is at most 80, so small + 1 is still within the limits and was
  // passed over for not fitting.
  s.size = small + 1;
  TextSize over = TextRasterizer::Measure(text, s);
  EXPECT_TRUE(over.width > 200 || over.height > 100) << "one size up no longer fits";
  EXPECT_EQ(TextRasterizer::BestFitSize(text, Blue(), 5, 5, 10, 80), 10)
      << "floor when nothing fits";
}

TEST_F(TextTest, TextMeshDrawsInTheWorld) {
  test::Offscreen out(200, 200);
  auto* mesh = Create("label")->AddComponent<TextMesh>();
  mesh->text("Hi 🍎");
  mesh->color({0, 0, 1});
  // 2 units at 20 pixels a unit give the 40 pixels, and size() reports the same height in world
  // units.
  mesh->characterSize(2);  // 40 pixels a line here
  Vec2 size = mesh->size();
  EXPECT_NEAR(size.y, 2, 0.1);
  EXPECT_GT(size.x, 2);
  test::Frame f = out.Render(scene());
  int blue = 0, other = 0;
  // Only totals are compared, so it does not matter that At counts rows from the top.
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) {
      Color32 c = f.At(x, y);
      if (c.b > 200 && c.r < 60 && c.g < 90) ++blue;
      if (c.r > 150 && c.g < 80 && c.b < 80) ++other;
    }
  EXPECT_GT(blue, 50);
  EXPECT_GT(other, 50) << "the red apple";
}

// Wrapped at every width from the whole line down to a few characters, each
// language's lines end where its rules allow: Latin, Vietnamese and Korean
// at spaces between whole words, Japanese never before its closing marks,
// and never apart from a small kana's syllable.
TEST_F(TextTest, WrappedLinesFollowEachLanguagesRules) {
  struct Case {
    const char* language;
    std::string text;
    bool atSpaces;  // lines end at spaces only
  };
  const std::vector<Case> cases = {
      {"English", "Lead the duckling to mum. Leave nobody behind!", true},
      {"Vietnamese", "Dẫn vịt con về với mẹ. Đừng bỏ lại ai!", true},
      {"Korean", "아기 오리를 엄마에게 데려가요. 아무도 두고 가지 마요!", true},
      {"Japanese", "子ガモをママのところへ。だれも置いていかないで！", false},
      {"Japanese", "「ちょっと」まって、コーヒーをのんでから！", false},
  };
  const std::string neverFirst[] = {"！", "？", "。", "、", "」", "ー", "っ", "ょ", "ゃ"};
  for (FontFace face : {FontFace::Regular, FontFace::Display})
    for (const Case& c : cases) {
      TextStyle st = Blue(32);
      st.face = face;
      const int whole = TextRasterizer::Measure(c.text, st).width;
      std::string joined = c.text;
      joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
      for (int wrap = whole; wrap >= 5 * 32; wrap -= 7) {
        st.wrapWidth = wrap;
        std::vector<std::string> lines = TextRasterizer::Lines(c.text, st);
        std::string where = std::string(c.language) + " at " + std::to_string(wrap) + " px";
        ASSERT_FALSE(lines.empty()) << where;
        std::string all;
        for (const std::string& line : lines) all += line;
        all.erase(std::remove(all.begin(), all.end(), ' '), all.end());
        ASSERT_EQ(all, joined) << where << ": nothing lost or doubled";
        size_t at = 0;  // where each line starts in the text
        for (size_t i = 0; i < lines.size(); ++i) {
          TextStyle one = st;
          one.wrapWidth = 0;
          EXPECT_LE(TextRasterizer::Measure(lines[i], one).width, wrap)
              << where << ": " << lines[i];
          at = c.text.find(lines[i], at);
          ASSERT_NE(at, std::string::npos) << where << ": " << lines[i];
          if (i > 0 && c.atSpaces) {
            EXPECT_EQ(c.text[at - 1], ' ')
                << where << ": line " << i << " starts inside a word: " << lines[i];
          }
          if (i > 0 && !c.atSpaces) {
            for (const std::string& mark : neverFirst)
              EXPECT_NE(lines[i].rfind(mark, 0), 0u) << where << ": line starts with " << mark;
          }
          at += lines[i].size();
        }
      }
    }
}

// A word wider than the line is cut between its letters as a last resort,
// and the layout says so: best fit takes the size that keeps it whole.
TEST_F(TextTest, AWordWiderThanTheLineIsCutAndBestFitAvoidsIt) {
  for (const std::string word : {"10", "Quảng"}) {
    TextStyle st = Blue(80);
    st.face = FontFace::Display;
    const int whole = TextRasterizer::Measure(word, st).width;
    st.wrapWidth = whole;
    EXPECT_FALSE(TextRasterizer::Measure(word, st).wordCut) << word;
    st.wrapWidth = whole - 4;
    TextSize cut = TextRasterizer::Measure(word, st);
    EXPECT_TRUE(cut.wordCut) << word;
    EXPECT_EQ(cut.lines, 2) << word;
    const int tall = 4 * TextRasterizer::LineHeight(80);
    const int px = TextRasterizer::BestFitSize(word, st, whole - 4, tall, 10, 80);
    EXPECT_LT(px, 80) << word;
    st.size = px;
    EXPECT_EQ(TextRasterizer::Lines(word, st), std::vector<std::string>{word}) << word;
  }
}

// Japanese breaks between any two characters, inside words too; a line that
// can end on a clause mark and still be half full ends there instead.
TEST_F(TextTest, JapaneseLinesEndOnAClauseMarkWhenOneIsNear) {
  const std::string first = "子ガモをママのところへ。", second = "だれも置いていかないで！";
  TextStyle st = Blue(32);
  st.face = FontFace::Display;
  const int whole = TextRasterizer::Measure(first + second, st).width;
  const int half = TextRasterizer::Measure(first, st).width;
  for (int wrap = whole - 1; wrap > half; wrap -= 5) {
    st.wrapWidth = wrap;
    std::vector<std::string> lines = TextRasterizer::Lines(first + second, st);
    if (2 * half >= wrap) {
      EXPECT_EQ(lines, (std::vector<std::string>{first, second})) << "at " << wrap << " px";
    } else {
      ASSERT_EQ(lines.size(), 2u) << "at " << wrap << " px";
      EXPECT_NE(lines[1].rfind("！", 0), 0u) << "at " << wrap << " px";
    }
  }
}

// A text is drawn in one font: a Vietnamese row with stacked marks in the
// display face draws its plain letters as a row without them does.
TEST_F(TextTest, ATextKeepsOneFace) {
  TextStyle st = Blue(40);
  st.face = FontFace::Display;
  auto alone = TextRasterizer::Render("Rung", st);
  auto beside = TextRasterizer::Render("Rung\nNhạc nền", st);
  ASSERT_TRUE(alone && beside);
  ASSERT_GE(beside->width(), alone->width());
  int differ = 0;
  for (int y = 0; y < alone->height(); ++y)
    for (int x = 0; x < alone->width(); ++x)
      if (std::abs(alone->GetPixel(x, y).a - beside->GetPixel(x, y).a) > 40) ++differ;
  EXPECT_LT(differ, 10) << "the first line is the same word in the same font";
  // Marks above a capital are drawn whole, on the capital's baseline: the
  // text grows upward by what they rise.
  auto plain = TextRasterizer::Render("A", st), marked = TextRasterizer::Render("Ẩ", st);
  ASSERT_TRUE(plain && marked);
  Ink a = Scan(*plain), m = Scan(*marked);
  int rise = marked->height() - plain->height();
  EXPECT_GT(rise, 0) << "the display font's marks rise above its ascent";
  EXPECT_EQ(m.bottom - rise, a.bottom) << "the letter stays on its baseline";
  EXPECT_LT(m.top, a.top + rise - 8) << "the marks sit above the letter";
  EXPECT_GT(m.top, 0) << "and are not cut at the top";
  EXPECT_EQ(TextRasterizer::Measure("Ẩ", st).height, marked->height());
}

// Japanese and Korean come from the CJK font in both faces; without it they
// would be the same missing-glyph boxes as characters no font has.
TEST_F(TextTest, JapaneseAndKoreanAreDrawnInBothFaces) {
  for (FontFace face : {FontFace::Regular, FontFace::Display}) {
    TextStyle st = Blue();
    st.face = face;
    // Made with the same face and style as the text it is compared with, so that a difference in
    // pixels comes from the characters alone.
    auto missing = TextRasterizer::Render("\xEE\x80\x80\xEE\x80\x81\xEE\x80\x82", st);
    for (const char* text : {"日本語", "한국어"}) {
      auto t = TextRasterizer::Render(text, st);
      ASSERT_TRUE(t && missing);
      Ink ink = Scan(*t);
      EXPECT_GT(ink.letters, 150) << text;
      EXPECT_NE(t->pixels(), missing->pixels()) << text << " drawn as missing glyphs";
    }
  }
  // The display face is its own font: the same Latin text looks different.
  TextStyle display = Blue();
  display.face = FontFace::Display;
  EXPECT_NE(TextRasterizer::Render("Brilliant", display)->pixels(),
            TextRasterizer::Render("Brilliant", Blue())->pixels());
}

}  // namespace
}  // namespace hs
