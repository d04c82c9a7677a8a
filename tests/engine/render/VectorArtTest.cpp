/*
 * Checks how SVG art and emoji become sprites: an emoji maps to a file name, the file is
 * rasterised at one of a few step heights, and the sprite cache hands out one sprite per step.
 * Where no usable art exists, the emoji font's picture takes its place. The fixture points the
 * resource root at a temporary folder, so a test sees only the art it writes, unless it switches
 * to the real content. Caches, resource root and the pixel-drawing switch are shared by the whole
 * process, so they are cleared or put back around the tests.
 */
#include "engine/render/VectorArt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRasterizer.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The rect fills the whole viewBox, so any pixel sampled from this art should be opaque red.
constexpr const char* kRedSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36"><rect x="0" y="0" width="36" height="36" fill="#ff0000"/></svg>)";
// Declares no width or height, only a viewBox twice as wide as tall, so its shape has to come from
// there.
constexpr const char* kWide =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 72 36"><rect width="72" height="36" fill="#00ff00"/></svg>)";

class VectorArtTest : public test::HeadlessWorld {
 protected:
  void SetUp() override {
    SpriteCache::Clear();
    // Saved before the root is replaced; TearDown needs it to give later tests their usual
    // content.
    oldRoot_ = Resources::Root();
    Resources::SetRoot(dir_.path());
  }
  void TearDown() override {
    SpriteCache::Clear();
    Resources::SetRoot(oldRoot_);
  }
  // Puts a file under the temporary root, making its folders first. The stream is a temporary that
  // closes at the end of the statement, so the text is on disk before the next call reads it.
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::path p = dir_.File(name);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  test::TempDir dir_;
  std::string oldRoot_;
};

TEST(VectorArtNames, EmojiFileNamesFollowTheArtSet) {
  // A name is the code points in lowercase hex joined by hyphens: the astronaut is 1f9d1, the
  // joiner 200d and 1f680. The selector fe0f is dropped only when the sequence has no joiner.
  const struct {
    const char* emoji;
    const char* file;
  } cases[] = {
      {"🍎", "1f34e.svg"},
      {"☀️", "2600.svg"},  // the emoji selector is not part of the name
      {"☀", "2600.svg"},
      {"🐻‍❄️", "1f43b-200d-2744-fe0f.svg"},  // a joined sequence keeps it
      {"🧑‍🚀", "1f9d1-200d-1f680.svg"},
  };
  for (const auto& c : cases) EXPECT_EQ(VectorArt::EmojiFileName(c.emoji), c.file) << c.emoji;
  // The byte 0xff cannot occur in UTF-8. An empty name is the answer for text that maps to no
  // file.
  EXPECT_EQ(VectorArt::EmojiFileName("\xff\xfe"), "") << "not UTF-8";
  EXPECT_EQ(VectorArt::EmojiFileName(""), "");
}

// A size goes up to the first step that is not smaller, so 65 already needs 128 and 300 needs 512.
// Rounding up means art is shrunk when drawn, not stretched, until the largest step caps it.
TEST(VectorArtNames, DrawnSizesRoundUpToAFewSteps) {
  EXPECT_EQ(VectorArt::Step(1), 64);
  EXPECT_EQ(VectorArt::Step(64), 64);
  EXPECT_EQ(VectorArt::Step(65), 128);
  EXPECT_EQ(VectorArt::Step(300), 512);
  EXPECT_EQ(VectorArt::Step(5000), 1024) << "never bigger than the largest step";
}

TEST_F(VectorArtTest, AnSvgIsRasterisedAtTheAskedHeight) {
  auto tex = VectorArt::Rasterize(Bytes(kRedSquare), 128);
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 128);
  EXPECT_EQ(tex->height(), 128);
  EXPECT_EQ(tex->GetPixel(64, 64), (Color32{255, 0, 0, 255}));
  auto wide = VectorArt::Rasterize(Bytes(kWide), 64);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->height(), 64);
  // 64 rows of a 72 x 36 picture give 64 * 72 / 36 = 128 columns.
  EXPECT_EQ(wide->width(), 128) << "the width follows the picture's shape";
}

// Refusal is a null result with a reason in `why`. The last picture is 360 times wider than tall,
// so 1024 rows would take 368,640 columns.
TEST_F(VectorArtTest, BrokenOrHugeFilesAreRefused) {
  std::string why;
  EXPECT_FALSE(VectorArt::Rasterize({}, 64, &why));
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(VectorArt::Rasterize(Bytes("not a picture at all"), 64, &why));
  std::string big(5u << 20, ' ');
  EXPECT_FALSE(VectorArt::Rasterize(Bytes(big), 64, &why)) << "a file far beyond any sprite";
  // A picture far wider than tall, asked by its height, would be enormous.
  EXPECT_FALSE(VectorArt::Rasterize(
      Bytes(
          R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 3600 10"><rect width="3600" height="10"/></svg>)"),
      1024, &why));
}

TEST_F(VectorArtTest, EmojiUseTheirSvgAtTheStepOfTheirDrawnSize) {
  Write("art/emoji/1f34e.svg", kRedSquare);
  // The path is relative to the resource root, which is how the file was written.
  EXPECT_EQ(VectorArt::EmojiFile("🍎"), "art/emoji/1f34e.svg");
  EXPECT_EQ(VectorArt::EmojiFile("🍌"), "") << "no art: the font draws it";
  EXPECT_TRUE(SpriteCache::IsVector("emoji:🍎"));
  EXPECT_FALSE(SpriteCache::IsVector("emoji:🍌"));
  EXPECT_FALSE(SpriteCache::IsVector("shape:circle"));

  // 40 goes up to the 64 step and 700 to the 1024 step.
  auto small = SpriteCache::GetSized("emoji:🍎", 40);
  auto big = SpriteCache::GetSized("emoji:🍎", 700);
  ASSERT_TRUE(small && big);
  EXPECT_EQ(small->texture->height(), 64);
  EXPECT_EQ(big->texture->height(), 1024);
  // Height over pixelsPerUnit is the size in the world, so pixelsPerUnit has to grow along with
  // the step or the object would change size with the zoom.
  EXPECT_FLOAT_EQ(small->height / small->pixelsPerUnit, 1) << "one world unit whatever the step";
  EXPECT_FLOAT_EQ(big->height / big->pixelsPerUnit, 1);
  // 50 falls in the same step as 40, so the very same sprite object comes back.
  EXPECT_EQ(SpriteCache::GetSized("emoji:🍎", 50), small) << "made once a step";
  EXPECT_EQ(SpriteCache::Get("emoji:🍎")->texture->GetPixel(10, 10), (Color32{255, 0, 0, 255}))
      << "unsized requests use the art too";
}

TEST_F(VectorArtTest, FontEmojiAreMadeSmallerForTheSizeTheyAreDrawn) {
  ASSERT_EQ(VectorArt::EmojiFile("🍌"), "") << "no art: the font draws it";
  auto strike = SpriteCache::Get("emoji:🍌");
  ASSERT_TRUE(strike && strike->texture);
  const Texture2D& big = *strike->texture;
  // The font's own picture must be larger than the smallest step, or there would be nothing to
  // make smaller below.
  ASSERT_GT(big.width(), 64);
  EXPECT_TRUE(SpriteCache::IsDrawnBySize("emoji:🍌"));
  EXPECT_FALSE(SpriteCache::IsDrawnBySize("shape:circle"));

  auto small = SpriteCache::GetDrawn("emoji:🍌", 40);
  ASSERT_TRUE(small && small->texture);
  EXPECT_EQ(small->texture->width(), 64);
  EXPECT_EQ(small->texture->height(), 64);
  EXPECT_FLOAT_EQ(small->width / small->pixelsPerUnit, strike->width / strike->pixelsPerUnit)
      << "the same world size at every step";
  EXPECT_EQ(SpriteCache::GetDrawn("emoji:🍌", 50), small) << "made once a step";
  // Past the strike's own size the strike itself is returned, as the same object.
  EXPECT_EQ(SpriteCache::GetDrawn("emoji:🍌", 5000), strike) << "never enlarged";

  // The same picture: its colour (weighted by coverage) and its coverage.
  auto average = [](const Texture2D& t, double out[4]) {
    double sum[4] = {0, 0, 0, 0};
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width(); ++x) {
        Color32 c = t.GetPixel(x, y);
        sum[0] += c.r * c.a, sum[1] += c.g * c.a, sum[2] += c.b * c.a, sum[3] += c.a;
      }
    for (int k = 0; k < 3; ++k) out[k] = sum[3] > 0 ? sum[k] / sum[3] : 0;
    out[3] = sum[3] / (t.width() * t.height());
  };
  double a[4], b[4];
  average(big, a);
  average(*small->texture, b);
  // Reducing blends neighbouring pixels, so the averages may drift a little: 4 out of 255 is
  // allowed.
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(a[k], b[k], 4.0) << "channel " << k;

  // A run that draws nothing keeps the strike.
  SpriteCache::DrawsPixels(false);
  EXPECT_EQ(SpriteCache::GetDrawn("emoji:🍌", 40), strike);
  // The switch is shared state, so it goes back on before other tests ask for sprites.
  SpriteCache::DrawsPixels(true);
}

// A run that draws nothing gives vector art its shape without rasterising it:
// the rectangle must be the one the rasteriser makes, for every shipped
// picture, or such a run would place and hit objects differently.
TEST_F(VectorArtTest, AShapeWithoutPixelsMatchesTheRasterisedSprite) {
  // Replaces the temporary root with the real content for this test; TearDown still restores the
  // saved one.
  Resources::SetRoot(HS_SOURCE_DIR "/content");
  int checked = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(HS_SOURCE_DIR "/content/art")) {
    if (entry.path().extension() != ".svg") continue;
    // Get and Shape take paths relative to the root, and generic_string keeps the slashes forward
    // on every platform.
    std::string path =
        std::filesystem::relative(entry.path(), HS_SOURCE_DIR "/content").generic_string();
    for (int step : {64, 256}) {
      auto drawn = VectorArt::Get(path, step);
      auto shape = VectorArt::Shape(path, step);
      // Both must succeed or both fail. The assert also ends the test before a null shape could be
      // read below.
      ASSERT_EQ(!drawn, !shape) << path;
      if (!drawn) continue;
      EXPECT_EQ(shape->width, drawn->width) << path << " at " << step;
      EXPECT_EQ(shape->height, drawn->height) << path << " at " << step;
      EXPECT_EQ(shape->pixelsPerUnit, drawn->pixelsPerUnit) << path << " at " << step;
      ++checked;
    }
  }
  // Counts picture and step pairs, so that an empty or moved art folder cannot pass with nothing
  // compared.
  EXPECT_GT(checked, 100);
  // And through the cache, as the loader asks for sprites.
  SpriteCache::DrawsPixels(false);
  auto shaped = SpriteCache::Get("emoji:🍎");
  // Turned back on before the assert, which would otherwise leave it off when it ends the test
  // early.
  SpriteCache::DrawsPixels(true);
  ASSERT_TRUE(shaped);
  EXPECT_FLOAT_EQ(shaped->height / shaped->pixelsPerUnit, 1);
  EXPECT_EQ(shaped->texture->width(), 1) << "no pixels were made";
}

TEST_F(VectorArtTest, ABrokenEmojiSvgFallsBackToTheFont) {
  Write("art/emoji/1f34e.svg", "<svg broken");
  // Drops whatever is held for this path, so the broken file is the one read.
  VectorArt::Clear();
  auto s = SpriteCache::GetSized("emoji:🍎", 100);
  ASSERT_TRUE(s) << "the emoji font still draws it";
  // A visible pixel in the middle shows that a real picture came back and not an empty one.
  EXPECT_NE(s->texture->GetPixel(s->texture->width() / 2, s->texture->height() / 2).a, 0);
}

// What a layout holds of vector art until it is drawn: the shape, no pixels;
// a picture that cannot be read falls back as Get does.
TEST_F(VectorArtTest, ShapesCarryNoPixelsAndBrokenArtFallsBackToTheFont) {
  Write("art/emoji/1f34e.svg", kRedSquare);
  // The shape is asked for before the full sprite, so no finished pixels exist yet that it could
  // borrow.
  auto shape = SpriteCache::GetShape("emoji:🍎");
  auto full = SpriteCache::Get("emoji:🍎");
  ASSERT_TRUE(shape && full);
  EXPECT_EQ(shape->texture->width(), 1);
  EXPECT_EQ(shape->width, full->width);
  EXPECT_EQ(shape->height, full->height);
  EXPECT_EQ(shape->pixelsPerUnit, full->pixelsPerUnit);
  // Making the full sprite in between must not replace the shape already handed out.
  EXPECT_EQ(SpriteCache::GetShape("emoji:🍎"), shape) << "made once";
  EXPECT_EQ(SpriteCache::GetShape("shape:circle"), SpriteCache::Get("shape:circle"))
      << "other sources are whole";

  Write("art/emoji/1f34e.svg", "<svg broken");
  // Without this the shape made from the good file would still answer.
  SpriteCache::Clear();
  auto fallback = SpriteCache::GetShape("emoji:🍎");
  ASSERT_TRUE(fallback && fallback->texture);
  EXPECT_GT(fallback->texture->width(), 1) << "the emoji font's picture";
}

TEST_F(VectorArtTest, TextIsLaidOutAgainForTheSizeItIsDrawn) {
  if (!TextRasterizer::FontsAvailable()) GTEST_SKIP() << "no fonts";
  auto plain = SpriteCache::Get("text:25");
  auto big = SpriteCache::GetSized("text:25", 400);
  ASSERT_TRUE(plain && big);
  EXPECT_TRUE(SpriteCache::IsVector("text:25"));
  EXPECT_GT(big->texture->height(), plain->texture->height() * 4) << "sharp when drawn big";
  EXPECT_NEAR(big->height / big->pixelsPerUnit, plain->height / plain->pixelsPerUnit, 0.05f)
      << "the same world size";
  EXPECT_NEAR(big->aspect(), plain->aspect(), 0.05f);
  // 300 and 400 share a step, so no second layout is made.
  EXPECT_EQ(SpriteCache::GetSized("text:25", 300), big) << "made once a step";
}

TEST_F(VectorArtTest, AFolderOrAGiantFileInTheArtsPlaceIsNotRead) {
  // Makes a folder with the art's own name, so the path exists but cannot be read as a file.
  std::filesystem::create_directories(dir_.File("art/emoji/1f34e.svg"));
  VectorArt::Clear();
  std::string why;
  EXPECT_FALSE(VectorArt::Get("art/emoji/1f34e.svg", 64, &why));
  EXPECT_FALSE(why.empty());
  Write("art/big.svg", std::string(5u << 20, ' '));
  EXPECT_FALSE(VectorArt::Get("art/big.svg", 64, &why));
  EXPECT_NE(why.find("too big"), std::string::npos) << why;
}

TEST_F(VectorArtTest, PicturesNobodyDrawsAreFreedBeyondTheRecentOnes) {
  Write("art/a.svg", kRedSquare);
  // A weak pointer watches the sprite without keeping it. The returned owner is gone after this
  // line, so only what VectorArt itself holds keeps the sprite alive.
  std::weak_ptr<Sprite> first = VectorArt::Get("art/a.svg", 64);
  ASSERT_FALSE(first.expired());
  // Many other pictures made since: the first is no longer kept for later.
  for (int i = 0; i < 120; ++i) {
    Write("art/n" + std::to_string(i) + ".svg", kRedSquare);
    // The result is dropped at once, so these pictures compete only for the places of the recent
    // ones.
    VectorArt::Get("art/n" + std::to_string(i) + ".svg", 64);
  }
  EXPECT_TRUE(first.expired());
  auto again = VectorArt::Get("art/a.svg", 64);
  EXPECT_TRUE(again) << "made again when asked again";
}

}  // namespace
}  // namespace hs
