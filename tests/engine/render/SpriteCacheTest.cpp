/*
 * Checks the cache that turns source strings such as "shape:circle" or "emoji:" plus a character
 * into sprites. The tests ask for a source, then look at the sprite's identity, its pixels and its
 * size in world units, or at the cache's own count and byte total. The cache is reached through
 * static calls, so its state outlives a test, and the fixture clears it before and after each one.
 * Failed sources are entries too, which matters for the counts.
 */
#include "engine/render/SpriteCache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Resources.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

class SpriteCacheTest : public test::HeadlessWorld {
 protected:
  void SetUp() override { SpriteCache::Clear(); }
  // Clearing drops sprites loaded from a test's own folder, so that the same image name is not
  // answered from it later. The root is put back only if UseContent saved one.
  void TearDown() override {
    SpriteCache::Clear();
    if (!oldRoot_.empty()) Resources::SetRoot(oldRoot_);
  }
  // Call it once per test: a second call would save the first test folder as the root to restore.
  void UseContent(const std::string& dir) {
    oldRoot_ = Resources::Root();
    Resources::SetRoot(dir);
  }
  std::string oldRoot_;
};

TEST_F(SpriteCacheTest, EachSourceIsMadeOnce) {
  auto a = SpriteCache::Get("shape:circle");
  auto b = SpriteCache::Get("shape:circle");
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b) << "the same sprite, not a second copy";
  EXPECT_EQ(a->texture, b->texture);
  EXPECT_NE(SpriteCache::Get("shape:rect"), a);
  // Three different Get calls on two sources leave two entries: the circle and the rect.
  EXPECT_EQ(SpriteCache::size(), 2u);
}

TEST_F(SpriteCacheTest, ShapesAreWhiteWithTheirOwnOutline) {
  auto circle = SpriteCache::Get("shape:circle");
  ASSERT_TRUE(circle);
  const Texture2D& t = *circle->texture;
  EXPECT_EQ(t.GetPixel(t.width() / 2, t.height() / 2), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(t.GetPixel(0, 0).a, 0) << "corners of a circle are clear";
  EXPECT_FLOAT_EQ(circle->width / circle->pixelsPerUnit, 1) << "one world unit across";

  auto rect = SpriteCache::Get("shape:rect");
  EXPECT_EQ(rect->texture->GetPixel(0, 0), (Color32{255, 255, 255, 255}));

  auto round = SpriteCache::Get("shape:roundrect");
  const Texture2D& r = *round->texture;
  EXPECT_EQ(r.GetPixel(0, 0).a, 0);
  EXPECT_EQ(r.GetPixel(r.width() / 2, 0).a, 255) << "straight edges reach the border";
  EXPECT_GT(round->borderLeft, 0) << "a 9-slice border for stretching";
}

TEST_F(SpriteCacheTest, EmojiIsASquareColourPicture) {
  auto apple = SpriteCache::Get("emoji:🍎");
  ASSERT_TRUE(apple);
  const Texture2D& t = *apple->texture;
  EXPECT_EQ(t.width(), t.height());
  int red = 0, opaque = 0;
  // Counts opaque pixels and, among those, clearly red ones. The limits are shares of the
  // picture's area, so they hold whatever size the texture has.
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      Color32 c = t.GetPixel(x, y);
      if (c.a > 200) ++opaque;
      if (c.a > 200 && c.r > 150 && c.g < 90 && c.b < 90) ++red;
    }
  EXPECT_GT(opaque, t.width() * t.height() / 4);
  EXPECT_GT(red, t.width() * t.height() / 10) << "the apple is red";
  // A symbol that is also a plain character still comes out in colour.
  auto sun = SpriteCache::Get("emoji:☀");
  ASSERT_TRUE(sun);
  Color32 mid = sun->texture->GetPixel(sun->texture->width() / 2, sun->texture->height() / 2);
  EXPECT_GT(mid.r, 150);
  EXPECT_LT(mid.b, 120) << "yellow-orange, not white";
}

TEST_F(SpriteCacheTest, TheBudgetDropsOnlyTheLeastRecentlyUsedSpritesNobodyHolds) {
  // The circle is 256 x 256 (256 KiB), a rect 8 x 8, the roundrect 128 x 128.
  auto held = SpriteCache::Get("shape:circle");
  SpriteCache::Get("shape:roundrect");
  SpriteCache::Get("shape:rect");
  SpriteCache::Get("text:Old");
  SpriteCache::Get("shape:rect");  // used again: newer than the text
  const size_t all = SpriteCache::bytes();
  // 260 KiB leaves 4 KiB beside the held circle's 256 KiB. The rect needs 8 * 8 * 4 = 256 bytes
  // and fits, while the roundrect's 128 * 128 * 4 = 64 KiB does not.
  SpriteCache::SetBudget(260 * 1024);
  // The roundrect and the text went (oldest, unheld); the held circle and the
  // recently used rect stay even though the circle alone nearly fills it.
  EXPECT_EQ(SpriteCache::size(), 2u);
  EXPECT_LT(SpriteCache::bytes(), all);
  EXPECT_EQ(SpriteCache::Get("shape:circle"), held);
  // A dropped sprite is made again when asked for.
  EXPECT_TRUE(SpriteCache::Get("shape:roundrect"));
  // The budget is shared by later tests, and neither SetUp nor TearDown sets it, so it is put back
  // here.
  SpriteCache::SetBudget(SpriteCache::kDefaultBudget);

  // Unloading: every unheld sprite goes, a held one stays, failures stay known.
  EXPECT_EQ(SpriteCache::Get("shape:star"), nullptr);
  SpriteCache::ReleaseUnused();
  EXPECT_EQ(SpriteCache::Get("shape:circle"), held);
  EXPECT_EQ(SpriteCache::size(), 2u);  // the circle and the failed star
  // Only the circle has pixels, at 4 bytes each; the remembered failure counts in size() but adds
  // no bytes.
  EXPECT_EQ(SpriteCache::bytes(), 256u * 256 * 4);
  EXPECT_EQ(log().Count("Sprite \"shape:star\""), 1);
}

TEST_F(SpriteCacheTest, ImagesComeFromTheContentFolder) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.File("art"));
  Texture2D img(4, 2);
  img.Fill({10, 200, 30, 255});
  img.SetPixel(3, 1, {0, 0, 255, 128});
  ASSERT_TRUE(img.SavePng(dir.File("art/pic.png")));
  UseContent(dir.path());
  auto s = SpriteCache::Get("image:art/pic.png");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->texture->width(), 4);
  EXPECT_EQ(s->texture->height(), 2);
  EXPECT_EQ(s->texture->GetPixel(0, 0), (Color32{10, 200, 30, 255}));
  // The half-transparent pixel must come back with its blue still at 255, not scaled by its alpha.
  EXPECT_EQ(s->texture->GetPixel(3, 1), (Color32{0, 0, 255, 128}));
  EXPECT_FLOAT_EQ(s->pixelsPerUnit, 100);
}

TEST_F(SpriteCacheTest, BadSourcesLogOnceAndGiveNothing) {
  const char* bad[] = {"shape:star", "image:art/missing.png", "bogus:thing", "emoji:"};
  for (const char* src : bad) {
    EXPECT_EQ(SpriteCache::Get(src), nullptr) << src;
    // The second request must be answered from the remembered failure: still null, and with no
    // second log line.
    EXPECT_EQ(SpriteCache::Get(src), nullptr) << src;
    EXPECT_EQ(log().Count(std::string("Sprite \"") + src + "\""), 1) << src;
  }
  std::string why;
  EXPECT_FALSE(SpriteCache::IsValidSource("apple.png", &why));
  // The reason given for a source without a known prefix has to name the prefixes, "emoji:" among
  // them.
  EXPECT_NE(why.find("emoji:"), std::string::npos);
  EXPECT_TRUE(SpriteCache::IsValidSource("text:Hi"));
}

TEST_F(SpriteCacheTest, TextSpritesAreWhiteAndOneUnitPerLine) {
  auto s = SpriteCache::Get("text:Hello");
  ASSERT_TRUE(s);
  // Height over pixelsPerUnit is the height in world units, so one line of text is about 1 unit
  // high whatever its pixel size.
  EXPECT_NEAR(s->height / s->pixelsPerUnit, 1, 0.05);
  EXPECT_GT(s->aspect(), 2);
  bool white = false;
  for (uint8_t px : s->texture->pixels())
    if (px == 255) white = true;
  EXPECT_TRUE(white);
}

}  // namespace
}  // namespace hs
