// The SDL backend draws upright quads as fills and copies rather than through
// the triangle rasteriser: these check that each short cut gives the pixels
// the general path would (colour, blending, flips, copies cut at the frame's
// edge, quads batched with rotated ones).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/Pixels.h"

namespace hs {
namespace {

// Columns of colours, one pixel high.
std::shared_ptr<Texture2D> Columns(const std::vector<Color32>& cols) {
  auto t = std::make_shared<Texture2D>(static_cast<int>(cols.size()), 1);
  for (size_t i = 0; i < cols.size(); ++i) t->SetPixel(static_cast<int>(i), 0, cols[i]);
  return t;
}

void Corners(float x0, float y0, float x1, float y1, Vec2 out[4]) {
  out[0] = {x0, y0};
  out[1] = {x0, y1};
  out[2] = {x1, y1};
  out[3] = {x1, y0};
}

test::Frame Read(SdlRenderBackend& b) {
  b.EndFrame();
  test::Frame f;
  EXPECT_TRUE(b.ReadPixels(f.rgba, f.width, f.height));
  return f;
}

constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};
const Color kClear{0, 0, 1, 1};  // blue

TEST(RectDraw, FillsCopiesAndBlendsMatchTheirColours) {
  test::Offscreen out(64, 64);
  SdlRenderBackend& b = *out.backend;
  auto white = std::make_shared<Texture2D>(8, 8);
  white->Fill({255, 255, 255, 255});
  auto half = Columns({{255, 255, 255, 128}, {255, 255, 255, 128}});
  auto redBlue = Columns({kRed, kRed, kBlue, kBlue});

  struct Case {
    const char* what;
    const Texture2D* texture;
    Color tint;
    float u0, u1;
    int x;  // pixel column looked at (row 32)
    int r, g, b;
  };
  const Case cases[] = {
      {"plain colour, half transparent, over blue",
       nullptr,
       {1, 0, 0, 0.5f},
       0,
       1,
       10,
       128,
       0,
       127},
      {"one-colour texture tinted green", white.get(), {0, 1, 0, 1}, 0, 1, 10, 0, 255, 0},
      {"translucent texture blends", half.get(), {1, 1, 1, 1}, 0, 1, 10, 128, 128, 255},
      {"opaque texture, left column", redBlue.get(), {1, 1, 1, 1}, 0, 1, 2, 255, 0, 0},
      {"opaque texture, right column", redBlue.get(), {1, 1, 1, 1}, 0, 1, 30, 0, 0, 255},
      {"opaque texture flipped", redBlue.get(), {1, 1, 1, 1}, 1, 0, 2, 0, 0, 255},
      {"opaque texture tinted", redBlue.get(), {0.5f, 1, 1, 1}, 0, 1, 2, 128, 0, 0},
  };
  for (const Case& c : cases) {
    b.BeginFrame(kClear);
    Vec2 q[4];
    Corners(0, 0, 32, 64, q);
    b.DrawQuad(c.texture, q, c.u0, 0, c.u1, 1, c.tint);
    test::Frame f = Read(b);
    EXPECT_TRUE(test::Near(f.At(c.x, 32), c.r, c.g, c.b))
        << c.what << ": " << int(f.At(c.x, 32).r) << " " << int(f.At(c.x, 32).g) << " "
        << int(f.At(c.x, 32).b);
    EXPECT_TRUE(test::Near(f.At(48, 32), 0, 0, 255)) << c.what << ": drawn outside the quad";
  }
}

TEST(RectDraw, ACopyCutAtTheFrameEdgeKeepsItsMapping) {
  test::Offscreen out(64, 64);
  SdlRenderBackend& b = *out.backend;
  // Red then blue halves over x from -64 to 64: everything on screen is blue,
  // and the picture's left half lies off the frame.
  auto t = Columns({kRed, kRed, kBlue, kBlue});
  for (float y0 : {0.f, -40.f}) {
    b.BeginFrame(kClear);
    Vec2 q[4];
    Corners(-64, y0, 64, 64, q);
    b.DrawQuad(t.get(), q, 0, 0, 1, 1, Color::White());
    test::Frame f = Read(b);
    for (int x : {1, 20, 40, 62}) EXPECT_TRUE(test::Near(f.At(x, 10), 0, 0, 255)) << x;
  }
  // Wholly off the frame: nothing.
  b.BeginFrame(kClear);
  Vec2 q[4];
  Corners(-100, 0, -70, 30, q);
  b.DrawQuad(t.get(), q, 0, 0, 1, 1, Color::White());
  EXPECT_TRUE(test::Near(Read(b).At(0, 60), 0, 0, 255));
}

TEST(RectDraw, ABatchOfUprightAndRotatedQuadsDrawsEveryQuad) {
  test::Offscreen out(64, 64);
  SdlRenderBackend& b = *out.backend;
  auto green = Columns({kGreen});
  // Quad 0 upright on the left, quad 1 a diamond on the right, quad 2 upright
  // at the top right: the diamond goes through the rasteriser between them.
  std::vector<RenderVertex> v;
  auto add = [&](Vec2 a, Vec2 c, Vec2 d, Vec2 e) {
    for (Vec2 p : {a, c, d, e}) v.push_back({p, Color::White(), {0.5f, 0.5f}});
  };
  add({0, 0}, {0, 20}, {20, 20}, {20, 0});
  add({48, 8}, {40, 16}, {48, 24}, {56, 16});
  add({40, 44}, {40, 60}, {60, 60}, {60, 44});
  std::vector<int> idx;
  for (int q = 0; q < 3; ++q)
    for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(q * 4 + k);
  b.BeginFrame(kClear);
  b.DrawTriangles(green.get(), v.data(), static_cast<int>(v.size()), idx.data(),
                  static_cast<int>(idx.size()));
  test::Frame f = Read(b);
  EXPECT_TRUE(test::Near(f.AtScreen({10, 10}), 0, 255, 0));
  EXPECT_TRUE(test::Near(f.AtScreen({48, 16}), 0, 255, 0));
  EXPECT_TRUE(test::Near(f.AtScreen({50, 52}), 0, 255, 0));
  EXPECT_TRUE(test::Near(f.AtScreen({30, 40}), 0, 0, 255));
  EXPECT_TRUE(test::Near(f.AtScreen({41, 9}), 0, 0, 255));  // outside the diamond
}

// A scaled copy on the software renderer is stretched once and kept from its
// second frame on: every frame has the pixels of the first, which SDL scaled
// itself. The cases: a picture shrunk and grown, tinted, half transparent,
// a one-colour part grown (kept as a fill), and one cut by the clip.
TEST(RectDraw, KeptStretchesDrawWhatTheScaledCopyDrew) {
  test::Offscreen out(96, 96);
  SdlRenderBackend& b = *out.backend;
  auto picture = std::make_shared<Texture2D>(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      picture->SetPixel(x, y,
                        x < 8 ? Color32{255, 255, 255, 255}
                              : Color32{static_cast<uint8_t>(x * 15), static_cast<uint8_t>(y * 15),
                                        90, static_cast<uint8_t>(120 + y * 8)});
  picture->Apply();
  auto frame = [&] {
    b.BeginFrame(kClear);
    Vec2 c[4];
    Corners(2, 2, 30, 30, c);  // grown
    b.DrawQuad(picture.get(), c, 0, 0, 1, 1, {1, 1, 1, 1});
    Corners(34, 2, 44, 12, c);  // shrunk, tinted
    b.DrawQuad(picture.get(), c, 0, 0, 1, 1, {0.8f, 0.5f, 0.3f, 1});
    Corners(50, 2, 90, 40, c);  // half transparent
    b.DrawQuad(picture.get(), c, 0, 0, 1, 1, {1, 1, 1, 0.5f});
    Corners(2, 50, 40, 92, c);  // the white half only, grown and tinted: one colour
    b.DrawQuad(picture.get(), c, 0, 0, 0.5f, 1, {0.2f, 0.6f, 0.9f, 1});
    RenderRect clip{50, 50, 20, 20};
    b.SetClip(&clip);
    Corners(45, 45, 90, 90, c);  // cut by the clip
    b.DrawQuad(picture.get(), c, 0, 0, 1, 1, {1, 1, 1, 1});
    b.SetClip(nullptr);
    return Read(b);
  };
  const test::Frame first = frame();
  for (int n = 2; n <= 4; ++n) EXPECT_TRUE(frame().rgba == first.rgba) << "frame " << n;
  // New pixels in the same texture are stretched anew.
  picture->Fill({10, 200, 30, 255});
  picture->Apply();
  const test::Frame changed = frame();
  EXPECT_TRUE(test::Near(changed.At(10, 80), 10, 200, 30, 0)) << changed.At(10, 80);
  for (int n = 2; n <= 3; ++n) EXPECT_TRUE(frame().rgba == changed.rgba) << "changed, frame " << n;
}

}  // namespace
}  // namespace hs
