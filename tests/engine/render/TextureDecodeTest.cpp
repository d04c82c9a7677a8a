// Image bytes from files and downloads: only the formats the game ships, and
// never more pixels than the budget, judged before anything is decoded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/render/Texture2D.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

// Braces around two iterators pick the vector's range constructor, because iterators cannot become
// uint8_t list elements. Each char becomes one byte.
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Appends v with its highest byte first, the order PNG uses for its integers: 3000 is 0x0BB8 and
// goes out as 00 00 0B B8.
void Be32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// A PNG signature and an IHDR chunk declaring w x h, padded to `size` bytes.
std::vector<uint8_t> PngHeader(uint32_t w, uint32_t h, size_t size = 152) {
  std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The length of the IHDR data alone: 4 bytes of width, 4 of height and the 5 bytes after them.
  Be32(b, 13);
  for (char c : std::string("IHDR")) b.push_back(static_cast<uint8_t>(c));
  Be32(b, w);
  Be32(b, h);
  for (uint8_t v : {8, 6, 0, 0, 0}) b.push_back(v);  // 8-bit RGBA
  // The fields above fill 29 bytes, so `size` must be at least that to keep the header whole. Only
  // zeros follow: the size can be read, but there is no pixel data to decode.
  b.resize(size, 0);
  return b;
}

// A JPEG whose frame header (after an APP0 segment) declares w x h.
std::vector<uint8_t> JpegHeader(uint16_t w, uint16_t h) {
  // 0x0010 is the APP0 segment's length, which counts its own two bytes, so 14 bytes of content
  // follow.
  std::vector<uint8_t> b = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10};
  b.resize(b.size() + 14, 0);
  // A baseline frame marker, a segment length of 17 and 8 bits a sample. JPEG stores the height
  // before the width, hence the order of the next lines.
  for (uint8_t v : {0xFF, 0xC0, 0x00, 0x11, 0x08}) b.push_back(v);
  b.push_back(static_cast<uint8_t>(h >> 8));
  b.push_back(static_cast<uint8_t>(h));
  b.push_back(static_cast<uint8_t>(w >> 8));
  b.push_back(static_cast<uint8_t>(w));
  // Padding supplies the rest of the 17-byte frame segment, of which 7 bytes are written so far.
  b.resize(b.size() + 40, 0);
  return b;
}

const std::string kSvg =
    "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" "
    "height=\"10\" viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\" fill=\"red\"/></svg>";

TEST(TextureDecodeTest, DeclaredSizesComeFromTheHeaders) {
  int w = 0, h = 0;
  // The large height still fits a signed int, so it must come back unchanged and not as a negative
  // number.
  ASSERT_TRUE(Texture2D::DeclaredSize(PngHeader(1, 704643136), &w, &h));
  EXPECT_EQ(w, 1);
  EXPECT_EQ(h, 704643136);
  // The reader has to step over the APP0 segment to find this size. The sides differ, so swapping
  // them would show.
  ASSERT_TRUE(Texture2D::DeclaredSize(JpegHeader(3000, 20), &w, &h));
  EXPECT_EQ(w, 3000);
  EXPECT_EQ(h, 20);
  EXPECT_FALSE(Texture2D::DeclaredSize(Bytes("BM....."), &w, &h));
  EXPECT_EQ(Texture2D::Sniff(Bytes(kSvg)), Texture2D::Format::Svg);
  EXPECT_EQ(Texture2D::Sniff(Bytes("gimp xcf file")), Texture2D::Format::Unknown);
}

TEST(TextureDecodeTest, RefusedBeforeDecoding) {
  // svgW and svgH are the box asked for, 0 meaning none; `error` is a part of the message, not all
  // of it.
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int svgW, svgH;
    const char* error;
  };
  // The rows reach different checks. 20000 x 1 is only 20,000 pixels, so its side is what refuses
  // it, while 65535 x 65535 is 4,294,836,225 pixels, more than a signed 32-bit product holds. The
  // 4 x 4 PNG cut to 40 bytes is within the budget and so gets as far as the decoder.
  const std::vector<Case> cases = {
      {"152-byte PNG of 1 x 704,643,136", PngHeader(1, 704643136), 0, 0, "over the budget"},
      {"PNG of 5000 x 5000", PngHeader(5000, 5000), 0, 0, "over the budget"},
      {"PNG of 20000 x 1", PngHeader(20000, 1), 0, 0, "over the budget"},
      {"PNG of 0 x 10", PngHeader(0, 10), 0, 0, "over the budget"},
      {"JPEG of 65535 x 65535", JpegHeader(65535, 65535), 0, 0, "over the budget"},
      {"JPEG without a frame header", {0xFF, 0xD8, 0xFF, 0xD9}, 0, 0, "no readable image header"},
      {"BMP", Bytes("BM\x3e\0\0\0\0\0\0\0\x3e\0\0\0"), 0, 0, "not a PNG, JPEG or SVG"},
      {"GIF", Bytes("GIF89a\x01\0\x01\0\0\0\0"), 0, 0, "not a PNG, JPEG or SVG"},
      {"XCF", Bytes("gimp xcf v011\0\0\0\x10\0\0\0\x10"), 0, 0, "not a PNG, JPEG or SVG"},
      {"SVG declaring no size, none asked for",
       Bytes("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"9\" height=\"9\"/></svg>"), 0,
       0, "needs a size"},
      {"SVG declaring a size over the budget",
       Bytes("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"90000\" height=\"9\"></svg>"), 0, 0,
       "needs a size"},
      {"SVG drawn too big", Bytes(kSvg), 8000, 8000, "over the budget"},
      {"SVG file too big", Bytes(kSvg + std::string(Texture2D::kMaxSvgBytes, ' ')), 10, 10,
       "over the limit"},
      {"truncated PNG", PngHeader(4, 4, 40), 0, 0, "cannot decode"},
      {"nothing", {}, 0, 0, "no image data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    // `error` is new for each row, so a message left by an earlier one cannot match.
    EXPECT_EQ(Texture2D::Decode(c.bytes, &error, c.svgW, c.svgH), nullptr);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(TextureDecodeTest, ShippedFormatsDecode) {
  test::TempDir dir;
  Texture2D src(3, 2);
  // The marked pixel is in the second of two rows, so a flip between saving and decoding would
  // move it away from (1, 1).
  src.SetPixel(1, 1, {10, 20, 30, 255});
  ASSERT_TRUE(src.SavePng(dir.File("a.png")));
  auto png = AtomicFile::Read(dir.File("a.png"));
  ASSERT_TRUE(png);
  std::string error;
  auto t = Texture2D::Decode(*png, &error);
  ASSERT_TRUE(t) << error;
  EXPECT_EQ(t->width(), 3);
  EXPECT_EQ(t->height(), 2);
  EXPECT_EQ(t->GetPixel(1, 1).g, 20);

  // A 10 x 10 picture in a 16 x 8 box scales by the smaller of 1.6 and 0.8, which gives 8 x 8.
  auto svg = Texture2D::Decode(Bytes(kSvg), &error, 16, 8);
  ASSERT_TRUE(svg) << error;
  // Drawn to fit the requested box, keeping its square shape.
  EXPECT_EQ(svg->width(), 8);
  EXPECT_EQ(svg->height(), 8);
  // Without a size asked for, at the size it declares.
  svg = Texture2D::Decode(
      Bytes("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"12px\" "
            "viewBox=\"0 0 2 1\"><rect stroke-width=\"1\" width=\"2\" height=\"1\"/></svg>"),
      &error);
  ASSERT_TRUE(svg) << error;
  // The declared size wins over the 2 x 1 viewBox, the px suffix is accepted, and the rect's
  // stroke-width and width are not taken for the picture's own.
  EXPECT_EQ(svg->width(), 24);
  EXPECT_EQ(svg->height(), 12);
}

TEST(TextureDecodeTest, AnSvgAskedForByItsRowsKeepsItsShapeWithinTheBudget) {
  std::string error;
  auto svg = Texture2D::Decode(
      Bytes("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 72 36\"><rect width=\"72\" "
            "height=\"36\"/></svg>"),
      &error, 0, 64);
  ASSERT_TRUE(svg) << error;
  // A width of 0 leaves it to the viewBox: 64 * 72 / 36 = 128.
  EXPECT_EQ(svg->width(), 128);
  EXPECT_EQ(svg->height(), 64);
  // A strip 30 times wider than tall, asked for 1024 rows, would be 30720 wide.
  svg = Texture2D::Decode(
      Bytes("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 300 10\"><rect width=\"300\" "
            "height=\"10\"/></svg>"),
      &error, 0, 1024);
  ASSERT_TRUE(svg) << error;
  EXPECT_LE(svg->width(), Texture2D::kMaxSide);
  // Widened before multiplying, so the product is computed in 64 bits.
  EXPECT_LE(int64_t{svg->width()} * svg->height(), Texture2D::kMaxPixels);
  // Sides are whole pixels, so the ratio can only come near 30.
  EXPECT_NEAR(static_cast<double>(svg->width()) / svg->height(), 30, 0.1)
      << "fewer rows, same shape";
}

}  // namespace
}  // namespace hs
