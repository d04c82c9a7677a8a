/*
 * Turns image bytes into RGBA pixels held in memory and tracks which of them have changed. Load
 * fetches a content file and hands it to Decode, which sniffs the format, settles the size from
 * the header or the SVG's root tag, checks it against the budget and then lets SDL_image decode;
 * the converted rows are copied into a new texture. SetPixel and Fill leave version_ and dirty_
 * alone, so edits need a later Apply, which takes a new version and widens the dirty rectangle
 * until TakeDirty empties it.
 */
#include "engine/render/Texture2D.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/assets/Resources.h"

namespace hs {
namespace {

// Versions are unique across textures: a texture made where a freed one was
// never passes for it (a recorded frame names textures by address and version).
uint64_t NextVersion() {
  // Counting starts at 1, so the 0 a new Native holds matches no texture. Relaxed order is enough:
  // the number has to be unique, and no other data is published through it.
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

// The buffer size reads the clamped width_ and height_, which works because both are declared
// before pixels_. Asking for 0 x 0 gives one transparent pixel.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0),
      version_(NextVersion()) {}

Texture2D::~Texture2D() = default;

namespace {
// Assembled byte by byte, so neither host byte order nor alignment matters; widening before the
// shift keeps a high first byte out of a signed int's sign bit.
uint32_t Be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
uint16_t Be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// 64-bit arguments keep the product from overflowing. 16384 x 1024 is exactly kMaxPixels and
// passes; 16384 x 1025 does not.
bool WithinBudget(int64_t w, int64_t h) {
  return w > 0 && h > 0 && w <= Texture2D::kMaxSide && h <= Texture2D::kMaxSide &&
         w * h <= Texture2D::kMaxPixels;
}
// A text scan of the root tag, not an XML parse. The outputs are written only on success.
bool SvgDeclaredSizeOf(const std::vector<uint8_t>& b, double* width, double* height) {
  std::string_view text(reinterpret_cast<const char*>(b.data()), std::min(b.size(), size_t{8192}));
  size_t open = text.find("<svg");
  if (open == std::string_view::npos) return false;
  size_t close = text.find('>', open);
  if (close == std::string_view::npos) return false;
  std::string_view tag = text.substr(open, close - open);
  auto attribute = [&](std::string_view name) -> std::string_view {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
      // A blank must come before the name, so the "width" inside "stroke-width" is passed over and
      // the search goes on.
      if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
      size_t eq = at + name.size();
      while (eq < tag.size() && std::isspace(static_cast<unsigned char>(tag[eq]))) ++eq;
      if (eq >= tag.size() || tag[eq] != '=') continue;
      size_t q = eq + 1;
      while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q]))) ++q;
      if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\'')) continue;
      size_t end = tag.find(tag[q], q + 1);
      if (end == std::string_view::npos) return {};
      return tag.substr(q + 1, end - q - 1);
    }
    return {};
  };
  // strtod needs a terminated string, hence the short copy. Text without a number gives -1, which
  // the "> 0" tests below reject.
  auto number = [](std::string_view v, size_t* used) -> double {
    std::string s(v.substr(0, std::min(v.size(), size_t{32})));
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    if (used) *used = static_cast<size_t>(end - s.c_str());
    return end == s.c_str() ? -1 : d;
  };
  // "64px" parses as 64 with "px" left over and is accepted; "100%" leaves "%" and gives -1, which
  // sends the caller to the viewBox.
  auto length = [&](std::string_view v) -> double {
    size_t used = 0;
    double d = number(v, &used);
    std::string_view unit = v.substr(std::min(used, v.size()));
    return (unit.empty() || unit == "px") ? d : -1;  // no percentages or physical units
  };
  double w = length(attribute("width")), h = length(attribute("height"));
  // Written as a negation so that NaN fails too. One unusable side is enough for the viewBox to
  // replace both.
  if (!(w > 0 && h > 0)) {
    std::string box(attribute("viewBox"));
    for (char& c : box)
      if (c == ',') c = ' ';
    double v[4] = {0, 0, 0, 0};
    const char* p = box.c_str();
    // strtod skips the blanks between numbers, so "0,0,24,48" ends as 24 x 48. Fewer than four
    // numbers is a failure.
    for (double& x : v) {
      char* end = nullptr;
      x = std::strtod(p, &end);
      if (end == p) return false;
      p = end;
    }
    w = v[2];
    h = v[3];
  }
  if (!(w > 0 && h > 0)) return false;
  *width = w;
  *height = h;
  return true;
}
}  // namespace

bool Texture2D::SvgDeclaredSize(const std::vector<uint8_t>& bytes, double* width, double* height) {
  return SvgDeclaredSizeOf(bytes, width, height);
}

Texture2D::Format Texture2D::Sniff(const std::vector<uint8_t>& b) {
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() >= 8 && std::memcmp(b.data(), kPng, 8) == 0) return Format::Png;
  if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return Format::Jpeg;
  // SVG is text: an optional byte-order mark and blanks, then "<?xml" or "<svg"
  // (or a comment), and an <svg element early on.
  size_t i = b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF ? 3 : 0;
  while (i < b.size() && std::isspace(b[i])) ++i;
  // The text has to start with '<', so prose that merely mentions "<svg" is not taken for a
  // picture.
  if (i < b.size() && b[i] == '<') {
    size_t window = std::min(b.size(), size_t{4096});
    std::string_view head(reinterpret_cast<const char*>(b.data()), window);
    if (head.find("<svg") != std::string_view::npos) return Format::Svg;
  }
  return Format::Unknown;
}

// On false the outputs are left untouched. An SVG also ends in the default case, as its size comes
// from SvgDeclaredSizeOf.
bool Texture2D::DeclaredSize(const std::vector<uint8_t>& b, int* width, int* height) {
  int64_t w = 0, h = 0;
  switch (Sniff(b)) {
    case Format::Png:
      // The first chunk is IHDR: width and height right after its type.
      if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return false;
      // 8 signature bytes, 4 of chunk length and 4 of type put the width at 16. The value may
      // exceed an int, so it stays 64-bit here and is capped on output instead of turning
      // negative.
      w = Be32(b.data() + 16);
      h = Be32(b.data() + 20);
      break;
    case Format::Jpeg: {
      // Walk the marker segments up to the first frame header (SOFn).
      size_t p = 2;
      bool found = false;
      while (!found && p + 4 <= b.size()) {
        if (b[p] != 0xFF) return false;
        uint8_t m = b[p + 1];
        if (m == 0xFF) {  // fill byte
          ++p;
          continue;
        }
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD8)) {  // segments without a length
          p += 2;
          continue;
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // puts the next marker at 2 + 2 + 16 = 20. Below 2 it is malformed.
        size_t len = Be16(b.data() + p + 2);
        if (len < 2) return false;
        // C4, C8 and CC lie in the same range but are not frame headers, so their bytes must not
        // be read as a size.
        bool sof = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (sof) {
          // After marker and length comes one precision byte, then height at 5 and width at 7, two
          // bytes each: nine bytes must be present.
          if (p + 9 > b.size()) return false;
          h = Be16(b.data() + p + 5);
          w = Be16(b.data() + p + 7);
          found = true;
        }
        p += 2 + len;
      }
      if (!found) return false;
      break;
    }
    default:
      return false;
  }
  *width = static_cast<int>(std::min<int64_t>(w, INT32_MAX));
  *height = static_cast<int>(std::min<int64_t>(h, INT32_MAX));
  return true;
}

std::shared_ptr<Texture2D> Texture2D::Decode(const std::vector<uint8_t>& bytes, std::string* error,
                                             int rasterWidth, int rasterHeight) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<Texture2D> {
    if (error) *error = why;
    return nullptr;
  };
  if (bytes.empty()) return fail("no image data");
  // SDL takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) return fail("image data too large");
  const Format format = Sniff(bytes);
  auto budget = [](int64_t w, int64_t h) {
    return std::to_string(w) + " x " + std::to_string(h) + " is over the budget of " +
           std::to_string(kMaxPixels) + " pixels (at most " + std::to_string(kMaxSide) + " a side)";
  };
  if (format == Format::Unknown) return fail("not a PNG, JPEG or SVG image");
  if (format == Format::Svg) {
    if (bytes.size() > kMaxSvgBytes)
      return fail("an SVG of " + std::to_string(bytes.size()) + " bytes is over the limit of " +
                  std::to_string(kMaxSvgBytes));
    // A width given without a height is replaced here. When both are given, the declared size is
    // not consulted.
    if (rasterWidth <= 0 || rasterHeight <= 0) {
      double w = 0, h = 0;
      if (!SvgDeclaredSizeOf(bytes, &w, &h) ||
          (rasterHeight <= 0 && (w > kMaxSide || h > kMaxSide)))
        return fail("an SVG needs a size to be drawn at (it declares none)");
      if (rasterHeight <= 0) {
        // Without a size asked for, the one the file declares.
        rasterWidth = std::max(1, static_cast<int>(std::lround(w)));
        rasterHeight = std::max(1, static_cast<int>(std::lround(h)));
      } else {
        // Rows asked for: the width follows the shape, and a wide strip gets
        // fewer rows rather than going over the budget.
        const double aspect = w / h;
        // Rows r at width r * aspect cover r * r * aspect pixels, hence the square root. At aspect
        // 4 this allows 2048 rows (8192 wide); at aspect 64 it allows 512, but bySide cuts that to
        // 256, exactly 16384 wide.
        const double byArea = std::sqrt(static_cast<double>(kMaxPixels) / aspect);
        const double bySide =
            std::min(static_cast<double>(kMaxSide), static_cast<double>(kMaxSide) / aspect);
        rasterHeight =
            std::max(1, std::min(rasterHeight, static_cast<int>(std::min(byArea, bySide))));
        rasterWidth = std::max(1, static_cast<int>(std::lround(rasterHeight * aspect)));
      }
    }
    // Also covers sizes passed in by the caller and a derived width that rounding pushed over the
    // limit.
    if (!WithinBudget(rasterWidth, rasterHeight)) return fail(budget(rasterWidth, rasterHeight));
  } else {
    int w = 0, h = 0;
    if (!DeclaredSize(bytes, &w, &h)) return fail("no readable image header");
    if (!WithinBudget(w, h)) return fail(budget(w, h));
  }

  // The stream reads `bytes` in place, so it has to be closed before this call returns.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return fail(std::string("cannot read the image: ") + SDL_GetError());
  // Each format by its own loader: nothing else SDL_image knows gets a say.
  SDL_Surface* loaded = nullptr;
  if (format == Format::Png)
    loaded = IMG_LoadPNG_RW(rw);
  else if (format == Format::Jpeg)
    loaded = IMG_LoadJPG_RW(rw);
  else
    loaded = IMG_LoadSizedSVG_RW(rw, rasterWidth, rasterHeight);
  // The loaders leave the stream open, so it is closed here whether or not decoding worked.
  SDL_RWclose(rw);
  if (!loaded) return fail(std::string("cannot decode the image (") + IMG_GetError() + ")");
  // The decoded surface is checked as well, since its size comes from the loader and not from the
  // header; this precedes the conversion, which allocates a second copy.
  if (!WithinBudget(loaded->w, loaded->h)) {
    std::string why = budget(loaded->w, loaded->h);
    SDL_FreeSurface(loaded);
    return fail(why);
  }
  // RGBA32 means R, G, B, A in memory order on any machine, the layout of pixels_.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return fail(std::string("cannot convert the image: ") + SDL_GetError());
  if (rgba->w <= 0 || rgba->h <= 0 || !rgba->pixels) {
    SDL_FreeSurface(rgba);
    return fail("the image has no pixels");
  }
  auto tex = std::make_shared<Texture2D>(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may include padding, while pixels_ has none.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(tex->pixels_.data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return tex;
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& contentPath, std::string* error) {
  auto bytes = Resources::LoadBytes(contentPath);
  if (!bytes) {
    if (error) *error = "no file " + contentPath + " under " + Resources::Root();
    return nullptr;
  }
  std::string why;
  // No raster size is passed, so an SVG loaded this way is drawn at its declared size.
  auto tex = Decode(*bytes, &why);
  if (!tex && error) *error = contentPath + ": " + why;
  return tex;
}

Color32 Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Texture2D::Fill(Color32 c) {
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
  }
}

void Texture2D::Apply() { Apply(0, 0, width_, height_); }

// The rectangle is clipped to the image first. One that lies wholly outside still gets a new
// version but leaves dirty_ as it was.
void Texture2D::Apply(int x, int y, int w, int h) {
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
  version_ = NextVersion();
  if (x1 <= x0 || y1 <= y0) return;
  if (dirty_.w == 0) {
    dirty_ = {x0, y0, x1 - x0, y1 - y0};
    return;
  }
  // The union is a bounding box: 4 x 4 at (0, 0) joined with 2 x 2 at (10, 10) becomes 12 x 12 at
  // (0, 0), untouched pixels included.
  int dx0 = std::min(dirty_.x, x0), dy0 = std::min(dirty_.y, y0);
  int dx1 = std::max(dirty_.x + dirty_.w, x1), dy1 = std::max(dirty_.y + dirty_.h, y1);
  dirty_ = {dx0, dy0, dx1 - dx0, dy1 - dy0};
}

// Reading also resets, so a second call before the next Apply returns w = 0. A new texture starts
// empty too, although it already has a version.
Texture2D::DirtyRect Texture2D::TakeDirty() const {
  DirtyRect d = dirty_;
  dirty_ = {};
  return d;
}

bool Texture2D::SavePng(const std::string& path, std::string* error) const {
  // The surface borrows pixels_ without copying, and freeing it leaves the buffer alone. The
  // const_cast is there because SDL takes a non-const pointer.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_, height_, 32,
                                         width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    if (error) *error = SDL_GetError();
    return false;
  }
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    if (error) *error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

std::shared_ptr<Texture2D> Texture2D::HalfSize() const {
  // Odd sizes round down, so a width of 5 gives 2 and the last column is not sampled. A side of 1
  // stays 1, and the clamp below then reads the same pixel twice.
  int w = std::max(1, width_ / 2), h = std::max(1, height_ / 2);
  auto out = std::make_shared<Texture2D>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Alpha-weighted average so transparent neighbours do not darken edges.
      float r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
          Color32 c = GetPixel(std::min(width_ - 1, x * 2 + i), std::min(height_ - 1, y * 2 + j));
          float ca = c.a / 255.f;
          r += c.r * ca;
          g += c.g * ca;
          b += c.b * ca;
          a += ca;
        }
      Color32 o{};
      // Dividing by the summed alpha undoes the weighting. One opaque red pixel among three
      // transparent ones stays at red 255 with alpha 64, where a plain average would darken it to
      // 64. With no alpha at all the result stays zero, avoiding a division by zero.
      if (a > 0) {
        o.r = static_cast<uint8_t>(std::min(255.f, r / a + 0.5f));
        o.g = static_cast<uint8_t>(std::min(255.f, g / a + 0.5f));
        o.b = static_cast<uint8_t>(std::min(255.f, b / a + 0.5f));
        o.a = static_cast<uint8_t>(std::min(255.f, a / 4 * 255.f + 0.5f));
      }
      out->SetPixel(x, y, o);
    }
  return out;
}

}  // namespace hs
