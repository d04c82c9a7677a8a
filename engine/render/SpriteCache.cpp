#include "engine/render/SpriteCache.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/VectorArt.h"

namespace hs {
namespace {

std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
// Null entries remember sources that failed, so the error is logged once.
std::unordered_map<std::string, std::shared_ptr<Sprite>>& Cache() {
  static std::unordered_map<std::string, std::shared_ptr<Sprite>> c;
  return c;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The SVG behind a vector source, "" for other sources.
std::string VectorFile(const std::string& source) {
  if (StartsWith(source, "emoji:")) return VectorArt::EmojiFile(source.substr(6));
  if (StartsWith(source, "image:") && source.size() > 10 &&
      source.compare(source.size() - 4, 4, ".svg") == 0)
    return source.substr(6);
  return {};
}

// Unsized requests of vector art get a middle step.
constexpr int kDefaultVectorPixels = 256;

// White shapes with antialiased edges; coverage from the distance to the edge.
std::shared_ptr<Texture2D> Disc(int size) {
  auto t = std::make_shared<Texture2D>(size, size);
  float r = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float dx = x + 0.5f - r, dy = y + 0.5f - r;
      float cover = Clamp01(r - std::sqrt(dx * dx + dy * dy) + 0.5f);
      t->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(cover * 255))});
    }
  return t;
}

std::shared_ptr<Texture2D> RoundRect(int size, float radius) {
  auto t = std::make_shared<Texture2D>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float cx = std::clamp(px, radius, size - radius), cy = std::clamp(py, radius, size - radius);
      float d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
      float cover = Clamp01(radius - d + 0.5f);
      t->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(cover * 255))});
    }
  return t;
}

std::shared_ptr<Sprite> MakeShape(const std::string& name, std::string* error) {
  if (name == "circle") return Sprite::Create(Disc(256), 256);
  if (name == "rect") {
    auto t = std::make_shared<Texture2D>(8, 8);
    t->Fill({255, 255, 255, 255});
    return Sprite::Create(t, 8);
  }
  if (name == "roundrect") {
    auto s = Sprite::Create(RoundRect(128, 32), 128);
    s->borderLeft = s->borderBottom = s->borderRight = s->borderTop = 32;
    return s;
  }
  *error = "unknown shape \"" + name + "\" (circle, rect or roundrect)";
  return nullptr;
}

// Twice the size, bilinear on premultiplied colour: the emoji font's bitmaps
// are small, and big emoji otherwise show their texels on renderers that
// sample the nearest one.
std::shared_ptr<Texture2D> Double(const Texture2D& src) {
  const int w = src.width(), h = src.height();
  auto out = std::make_shared<Texture2D>(w * 2, h * 2);
  for (int y = 0; y < h * 2; ++y)
    for (int x = 0; x < w * 2; ++x) {
      float sx = std::clamp((x + 0.5f) / 2 - 0.5f, 0.f, w - 1.f);
      float sy = std::clamp((y + 0.5f) / 2 - 0.5f, 0.f, h - 1.f);
      int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
      int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
      float fx = sx - x0, fy = sy - y0;
      float acc[4] = {0, 0, 0, 0};
      const int xs[2] = {x0, x1}, ys[2] = {y0, y1};
      const float wx[2] = {1 - fx, fx}, wy[2] = {1 - fy, fy};
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
          Color32 c = src.GetPixel(xs[i], ys[j]);
          float k = wx[i] * wy[j], a = c.a / 255.f;
          acc[0] += c.r * a * k;
          acc[1] += c.g * a * k;
          acc[2] += c.b * a * k;
          acc[3] += a * k;
        }
      Color32 o{};
      if (acc[3] > 0) {
        o.r = static_cast<uint8_t>(std::min(255.f, acc[0] / acc[3] + 0.5f));
        o.g = static_cast<uint8_t>(std::min(255.f, acc[1] / acc[3] + 0.5f));
        o.b = static_cast<uint8_t>(std::min(255.f, acc[2] / acc[3] + 0.5f));
        o.a = static_cast<uint8_t>(std::min(255.f, acc[3] * 255.f + 0.5f));
      }
      out->SetPixel(x, y, o);
    }
  return out;
}

std::shared_ptr<Sprite> MakeEmoji(const std::string& text, std::string* error) {
  // Rendered at the emoji font's own strike, then set on a square canvas so
  // that a size means the same width and height.
  TextStyle style;
  style.size = 109;
  // A lone character that also exists as a plain symbol (☀, ✔) asks for its
  // emoji form.
  std::string asked = text;
  auto lead = static_cast<unsigned char>(text[0]);
  size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (text.size() == len) asked += "\xEF\xB8\x8F";  // U+FE0F
  auto t = TextRasterizer::Render(asked, style);
  if (!t || (t->width() <= 1 && t->height() <= 1)) {
    *error = "no emoji font to draw it with";
    return nullptr;
  }
  int side = std::max(t->width(), t->height());
  auto sq = std::make_shared<Texture2D>(side, side);
  int ox = (side - t->width()) / 2, oy = (side - t->height()) / 2;
  bool any = false;
  for (int y = 0; y < t->height(); ++y)
    for (int x = 0; x < t->width(); ++x) {
      Color32 c = t->GetPixel(x, y);
      if (c.a) any = true;
      sq->SetPixel(x + ox, y + oy, c);
    }
  if (!any) {
    *error = "the emoji font has nothing to draw for it";
    return nullptr;
  }
  auto big = Double(*sq);
  return Sprite::Create(big, static_cast<float>(big->width()));
}

std::shared_ptr<Sprite> Make(const std::string& source, std::string* error) {
  if (std::string file = VectorFile(source); !file.empty()) {
    auto art = VectorArt::Get(file, kDefaultVectorPixels, error);
    // A broken emoji picture still has the font to fall back on.
    if (art || !StartsWith(source, "emoji:")) return art;
    Log::Warning("Sprite \"" + source + "\": " + *error + "; drawn with the emoji font");
    error->clear();
  }
  if (StartsWith(source, "emoji:")) {
    std::string e = source.substr(6);
    if (e.empty()) {
      *error = "no emoji after \"emoji:\"";
      return nullptr;
    }
    return MakeEmoji(e, error);
  }
  if (StartsWith(source, "image:")) {
    std::string why;
    auto tex = Texture2D::Load(source.substr(6), &why);
    if (!tex) {
      *error = why;
      return nullptr;
    }
    return Sprite::Create(tex, 100);
  }
  if (StartsWith(source, "shape:")) return MakeShape(source.substr(6), error);
  if (StartsWith(source, "text:")) {
    TextStyle style;
    style.size = 64;
    style.alignment = TextAlignment::Center;
    auto tex = TextRasterizer::Render(source.substr(5), style);
    if (!tex) {
      *error = "no text after \"text:\"";
      return nullptr;
    }
    // One line of text is one world unit high at its own size.
    return Sprite::Create(tex, static_cast<float>(TextRasterizer::LineHeight(64)));
  }
  *error = "unknown kind (emoji:, image:, shape:, text:)";
  return nullptr;
}

}  // namespace

std::shared_ptr<Sprite> SpriteCache::Get(const std::string& source) {
  if (source.empty()) return nullptr;
  {
    std::lock_guard lock(Mutex());
    auto it = Cache().find(source);
    if (it != Cache().end()) return it->second;
  }
  std::string error;
  std::shared_ptr<Sprite> s = Make(source, &error);
  if (!s) Log::Error("Sprite \"" + source + "\": " + error);
  std::lock_guard lock(Mutex());
  return Cache().emplace(source, s).first->second;
}

std::shared_ptr<Sprite> SpriteCache::GetSized(const std::string& source, float pixels) {
  if (StartsWith(source, "text:") && source.size() > 5) {
    // Text is laid out again at a font size whose line is the drawn height.
    const int step = VectorArt::Step(pixels);
    const std::string key = source + "\x1f" + std::to_string(step);
    {
      std::lock_guard lock(Mutex());
      auto it = Cache().find(key);
      if (it != Cache().end()) return it->second ? it->second : Get(source);
    }
    TextStyle style;
    style.alignment = TextAlignment::Center;
    style.size = std::max(8, step * 64 / std::max(1, TextRasterizer::LineHeight(64)));
    auto tex = TextRasterizer::Render(source.substr(5), style);
    auto s = tex ? Sprite::Create(tex, static_cast<float>(TextRasterizer::LineHeight(style.size)))
                 : nullptr;
    std::lock_guard lock(Mutex());
    Cache().emplace(key, s);
    if (s) return s;
  }
  std::string file = VectorFile(source);
  if (file.empty()) return Get(source);
  std::string error;
  auto s = VectorArt::Get(file, static_cast<int>(std::ceil(pixels)), &error);
  return s ? s : Get(source);
}

bool SpriteCache::IsVector(const std::string& source) {
  return (StartsWith(source, "text:") && source.size() > 5) || !VectorFile(source).empty();
}

bool SpriteCache::IsValidSource(const std::string& source, std::string* error) {
  for (const char* p : {"emoji:", "image:", "shape:", "text:"})
    if (StartsWith(source, p) && source.size() > std::char_traits<char>::length(p)) return true;
  if (error)
    *error = "sprite source \"" + source + "\" must start with emoji:, image:, shape: or text:";
  return false;
}

void SpriteCache::Clear() {
  VectorArt::Clear();
  std::lock_guard lock(Mutex());
  Cache().clear();
}

size_t SpriteCache::size() {
  std::lock_guard lock(Mutex());
  return Cache().size();
}

}  // namespace hs
