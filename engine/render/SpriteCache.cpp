#include "engine/render/SpriteCache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <list>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/VectorArt.h"

namespace hs {
namespace {

std::atomic<bool> gDrawsPixels{true};

std::mutex& Mutex() {
  static std::mutex m;
  return m;
}

// Sprites by source, the most recently used at the front of `order`. Null
// entries remember sources that failed, so the error is logged once.
struct Entry {
  std::shared_ptr<Sprite> sprite;
  size_t bytes = 0;
  std::list<std::string>::iterator at;
};
struct Store {
  std::unordered_map<std::string, Entry> entries;
  std::list<std::string> order;
  size_t bytes = 0;
  size_t budget = SpriteCache::kDefaultBudget;

  void Touch(Entry& e) { order.splice(order.begin(), order, e.at); }
  // Drops the least recently used sprites nobody else holds until the store
  // fits its budget (everything unheld when `all`).
  void Trim(bool all) {
    for (auto it = order.end(); it != order.begin() && (all || bytes > budget);) {
      --it;
      auto found = entries.find(*it);
      if (found == entries.end() || !found->second.sprite || found->second.sprite.use_count() > 1)
        continue;
      bytes -= found->second.bytes;
      entries.erase(found);
      it = order.erase(it);
    }
  }
};
Store& TheStore() {
  static Store s;
  return s;
}

size_t BytesOf(const Sprite* s) {
  return s && s->texture ? static_cast<size_t>(s->texture->width()) * s->texture->height() * 4 : 0;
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

// The cached sprite of `key` (touched), or false when there is none.
bool Find(const std::string& key, std::shared_ptr<Sprite>* out) {
  std::lock_guard lock(Mutex());
  Store& st = TheStore();
  auto it = st.entries.find(key);
  if (it == st.entries.end()) return false;
  st.Touch(it->second);
  *out = it->second.sprite;
  return true;
}

// Keeps `s` under `key` (a null one too: the failure is remembered); the
// sprite the cache holds for the key afterwards.
std::shared_ptr<Sprite> Insert(const std::string& key, std::shared_ptr<Sprite> s) {
  std::lock_guard lock(Mutex());
  Store& st = TheStore();
  auto [it, fresh] = st.entries.try_emplace(key);
  if (!fresh) return it->second.sprite;
  it->second.sprite = std::move(s);
  it->second.bytes = BytesOf(it->second.sprite.get());
  st.order.push_front(key);
  it->second.at = st.order.begin();
  st.bytes += it->second.bytes;
  std::shared_ptr<Sprite> keep = it->second.sprite;  // not trimmed away before it is returned
  st.Trim(false);
  return keep;
}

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
  // Straight from the emoji font when it has the picture; through the text
  // layout (which falls back to letters) otherwise.
  auto t = TextRasterizer::RenderEmoji(asked);
  bool drawn = false;
  if (t)
    for (size_t i = 3; i < t->pixels().size() && !drawn; i += 4) drawn = t->pixels()[i] != 0;
  if (!drawn) t = TextRasterizer::Render(asked, style);
  if (!t || (t->width() <= 1 && t->height() <= 1)) {
    *error = "no emoji font to draw it with";
    return nullptr;
  }
  // Centred on a square canvas, a row at a time.
  const int w = t->width(), h = t->height(), side = std::max(w, h);
  auto sq = std::make_shared<Texture2D>(side, side);
  const int ox = (side - w) / 2, oy = (side - h) / 2;
  const uint8_t* from = t->pixels().data();
  uint8_t* to = sq->pixelsMutable().data();
  bool any = false;
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = from + static_cast<size_t>(y) * w * 4;
    std::memcpy(to + (static_cast<size_t>(y + oy) * side + ox) * 4, row,
                static_cast<size_t>(w) * 4);
    for (int x = 0; x < w && !any; ++x) any = row[x * 4 + 3] != 0;
  }
  if (!any) {
    *error = "the emoji font has nothing to draw for it";
    return nullptr;
  }
  sq->Apply();
  // Kept at the font's own strike: the backends filter when they scale it
  // (and keep reduced copies for small sizes).
  return Sprite::Create(sq, static_cast<float>(side));
}

std::shared_ptr<Sprite> MakeImage(const std::string& path, std::string* error) {
  auto tex = Texture2D::Load(path, error);
  return tex ? Sprite::Create(tex, 100) : nullptr;
}

std::shared_ptr<Sprite> MakeText(const std::string& text, std::string* error) {
  TextStyle style;
  style.size = 64;
  style.alignment = TextAlignment::Center;
  auto tex = TextRasterizer::Render(text, style);
  if (!tex) {
    *error = "no text after \"text:\"";
    return nullptr;
  }
  // One line of text is one world unit high at its own size.
  return Sprite::Create(tex, static_cast<float>(TextRasterizer::LineHeight(64)));
}

// One maker per kind of source, by prefix; a new kind of art is one more line.
struct Kind {
  const char* prefix;
  std::shared_ptr<Sprite> (*make)(const std::string& rest, std::string* error);
};
constexpr Kind kKinds[] = {
    {"emoji:", MakeEmoji},
    {"image:", MakeImage},
    {"shape:", MakeShape},
    {"text:", MakeText},
};

std::shared_ptr<Sprite> Make(const std::string& source, std::string* error) {
  if (std::string file = VectorFile(source); !file.empty()) {
    auto art = SpriteCache::drawsPixels() ? VectorArt::Get(file, kDefaultVectorPixels, error)
                                          : VectorArt::Shape(file, kDefaultVectorPixels, error);
    // A broken emoji picture still has the font to fall back on.
    if (art || !StartsWith(source, "emoji:")) return art;
    Log::Warning("Sprite \"" + source + "\": " + *error + "; drawn with the emoji font");
    error->clear();
  }
  for (const Kind& k : kKinds)
    if (StartsWith(source, k.prefix)) {
      std::string rest = source.substr(std::char_traits<char>::length(k.prefix));
      if (rest.empty()) {
        *error = std::string("nothing after \"") + k.prefix + "\"";
        return nullptr;
      }
      return k.make(rest, error);
    }
  *error = "unknown kind (emoji:, image:, shape:, text:)";
  return nullptr;
}

}  // namespace

std::shared_ptr<Sprite> SpriteCache::Get(const std::string& source) {
  if (source.empty()) return nullptr;
  std::shared_ptr<Sprite> s;
  if (Find(source, &s)) return s;
  std::string error;
  s = Make(source, &error);
  if (!s) Log::Error("Sprite \"" + source + "\": " + error);
  return Insert(source, std::move(s));
}

std::shared_ptr<Sprite> SpriteCache::GetSized(const std::string& source, float pixels) {
  if (StartsWith(source, "text:") && source.size() > 5) {
    // Text is laid out again at a font size whose line is the drawn height.
    const int step = VectorArt::Step(pixels);
    const std::string key = source + "\x1f" + std::to_string(step);
    std::shared_ptr<Sprite> s;
    if (!Find(key, &s)) {
      TextStyle style;
      style.alignment = TextAlignment::Center;
      style.size = std::max(8, step * 64 / std::max(1, TextRasterizer::LineHeight(64)));
      auto tex = TextRasterizer::Render(source.substr(5), style);
      s = Insert(
          key, tex ? Sprite::Create(tex, static_cast<float>(TextRasterizer::LineHeight(style.size)))
                   : nullptr);
    }
    return s ? s : Get(source);
  }
  std::string file = VectorFile(source);
  if (file.empty()) return Get(source);
  std::string error;
  auto s = VectorArt::Get(file, static_cast<int>(std::ceil(pixels)), &error);
  return s ? s : Get(source);
}

std::shared_ptr<Sprite> SpriteCache::GetDrawn(const std::string& source, float pixels) {
  if (!drawsPixels()) return Get(source);
  if (!StartsWith(source, "emoji:") || !VectorFile(source).empty())
    return IsVector(source) ? GetSized(source, pixels) : Get(source);
  // An emoji of the font: its strike, made smaller once per step it is drawn at.
  std::shared_ptr<Sprite> strike = Get(source);
  if (!strike || !strike->texture) return strike;
  const int side = strike->texture->width();
  const int step = VectorArt::Step(pixels);
  if (step >= side || strike->texture->height() != side) return strike;
  const std::string key = source + "\x1f" + std::to_string(step);
  std::shared_ptr<Sprite> s;
  if (Find(key, &s)) return s ? s : strike;
  auto small = TextRasterizer::Downscale(*strike->texture, step, step);
  s = Insert(key, Sprite::Create(small, static_cast<float>(step)));
  return s ? s : strike;
}

std::shared_ptr<Sprite> SpriteCache::GetShape(const std::string& source) {
  if (!drawsPixels()) return Get(source);  // vector art comes in shape only already
  std::string file = VectorFile(source);
  if (file.empty()) return Get(source);
  const std::string key = source + "\x1fshape";
  std::shared_ptr<Sprite> s;
  if (!Find(key, &s)) s = Insert(key, VectorArt::Shape(file, kDefaultVectorPixels));
  // A picture that cannot be read has Get's fallback (the emoji font) and error.
  return s ? s : Get(source);
}

bool SpriteCache::IsDrawnBySize(const std::string& source) {
  return (StartsWith(source, "emoji:") && source.size() > 6) || IsVector(source);
}

void SpriteCache::DrawsPixels(bool on) { gDrawsPixels = on; }
bool SpriteCache::drawsPixels() { return gDrawsPixels; }

bool SpriteCache::IsVector(const std::string& source) {
  return (StartsWith(source, "text:") && source.size() > 5) || !VectorFile(source).empty();
}

void SpriteCache::ReleaseUnused() {
  std::lock_guard lock(Mutex());
  TheStore().Trim(true);
}

void SpriteCache::SetBudget(size_t bytes) {
  std::lock_guard lock(Mutex());
  TheStore().budget = bytes;
  TheStore().Trim(false);
}

size_t SpriteCache::bytes() {
  std::lock_guard lock(Mutex());
  return TheStore().bytes;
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
  Store& st = TheStore();
  st.entries.clear();
  st.order.clear();
  st.bytes = 0;
}

size_t SpriteCache::size() {
  std::lock_guard lock(Mutex());
  return TheStore().entries.size();
}

}  // namespace hs
