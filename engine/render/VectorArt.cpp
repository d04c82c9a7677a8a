#include "engine/render/VectorArt.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/render/Texture2D.h"

namespace hs {
namespace {

constexpr int kSteps[] = {64, 128, 256, 512, 1024};
// Bigger than any sprite a portrait phone screen can show; an SVG asking for
// more is not drawn (the caller falls back).
constexpr size_t kMaxSvgBytes = 4u << 20;

std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
std::unordered_map<std::string, std::string>& EmojiFiles() {
  static std::unordered_map<std::string, std::string> files;
  return files;
}
// (file, step) -> sprite, held weakly: the renderers drawing a picture keep
// it alive, and the most recently made ones stay for a level that comes back.
using Key = std::pair<std::string, int>;
std::map<Key, std::weak_ptr<Sprite>>& Sprites() {
  static std::map<Key, std::weak_ptr<Sprite>> s;
  return s;
}
std::set<Key>& Failed() {
  static std::set<Key> f;
  return f;
}
constexpr size_t kKeptRecent = 96;
std::deque<std::shared_ptr<Sprite>>& Recent() {
  static std::deque<std::shared_ptr<Sprite>> r;
  return r;
}

// UTF-8 to code points; false on a broken sequence.
bool Decode(const std::string& s, std::vector<uint32_t>& out) {
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (!len || i + len > s.size()) return false;
    uint32_t cp = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
      auto n = static_cast<unsigned char>(s[i + k]);
      if ((n >> 6) != 2) return false;
      cp = (cp << 6) | (n & 0x3F);
    }
    out.push_back(cp);
    i += len;
  }
  return !out.empty();
}

// Width over height from the root element's viewBox (else its width and
// height); 0 when there is no root element or neither says. Read before
// rasterising, so a picture's shape cannot make the rasteriser allocate more
// than a sprite needs, and text that is no sized picture never reaches it
// (SDL_image 2.6 leaks the parse of a picture without a size).
float AspectOf(const std::vector<uint8_t>& svg) {
  std::string head(svg.begin(), svg.begin() + std::min<size_t>(svg.size(), 4096));
  size_t open = head.find("<svg");
  if (open == std::string::npos) return 0;
  size_t close = head.find('>', open);
  std::string tag =
      head.substr(open, close == std::string::npos ? std::string::npos : close - open);
  auto attr = [&tag](const char* name) -> std::string {
    std::string key = std::string(" ") + name + "=";
    size_t at = tag.find(key);
    if (at == std::string::npos || at + key.size() >= tag.size()) return {};
    char quote = tag[at + key.size()];
    size_t end = tag.find(quote, at + key.size() + 1);
    if (end == std::string::npos) return {};
    return tag.substr(at + key.size() + 1, end - at - key.size() - 1);
  };
  float x, y, w = 0, h = 0;
  std::string box = attr("viewBox");
  if (box.empty() || std::sscanf(box.c_str(), "%f %f %f %f", &x, &y, &w, &h) != 4) {
    w = std::strtof(attr("width").c_str(), nullptr);
    h = std::strtof(attr("height").c_str(), nullptr);
  }
  return w > 0 && h > 0 ? w / h : 0;
}

// Long strips (a list row, a bar) are fine; a sliver is a broken file.
constexpr float kMaxAspect = 32;

}  // namespace

std::string VectorArt::EmojiFileName(const std::string& emoji) {
  std::vector<uint32_t> cps;
  if (!Decode(emoji, cps)) return {};
  const bool joined = std::find(cps.begin(), cps.end(), 0x200Du) != cps.end();
  std::string name;
  for (uint32_t cp : cps) {
    if (cp == 0xFE0F && !joined) continue;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%x", static_cast<unsigned>(cp));
    if (!name.empty()) name += '-';
    name += buf;
  }
  return name.empty() ? std::string() : name + ".svg";
}

std::string VectorArt::EmojiFile(const std::string& emoji) {
  {
    std::lock_guard lock(Mutex());
    auto it = EmojiFiles().find(emoji);
    if (it != EmojiFiles().end()) return it->second;
  }
  std::string file = EmojiFileName(emoji);
  if (!file.empty()) {
    file = "art/emoji/" + file;
    if (Resources::Resolve(file).empty()) file.clear();
  }
  std::lock_guard lock(Mutex());
  return EmojiFiles().emplace(emoji, file).first->second;
}

int VectorArt::Step(float pixels) {
  for (int s : kSteps)
    if (pixels <= s) return s;
  return kSteps[std::size(kSteps) - 1];
}

std::shared_ptr<Texture2D> VectorArt::Rasterize(const std::vector<uint8_t>& svg, int pixels,
                                                std::string* error) {
  if (svg.empty() || svg.size() > kMaxSvgBytes) {
    if (error) *error = svg.empty() ? "no SVG data" : "the SVG file is too big";
    return nullptr;
  }
  pixels = std::clamp(pixels, 1, kSteps[std::size(kSteps) - 1]);
  const float aspect = AspectOf(svg);
  if (aspect <= 0) {
    if (error)
      *error = "not an SVG picture with a size (no <svg> with a viewBox or width and height)";
    return nullptr;
  }
  if (aspect > kMaxAspect || aspect < 1 / kMaxAspect) {
    if (error) *error = "the SVG picture is too wide or too tall for a sprite";
    return nullptr;
  }
  // Within the image budget, whatever the shape: a wide strip gets fewer rows.
  const float byArea = std::sqrt(static_cast<float>(Texture2D::kMaxPixels) / aspect);
  const float bySide = static_cast<float>(Texture2D::kMaxSide) / aspect;
  pixels = std::max(1, std::min(pixels, static_cast<int>(std::min(byArea, bySide))));
  const int width = std::max(1, static_cast<int>(std::lround(pixels * aspect)));
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* loaded = rw ? IMG_LoadSizedSVG_RW(rw, width, pixels) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!loaded) {
    if (error) *error = std::string("not an SVG picture (") + IMG_GetError() + ")";
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    if (error) *error = std::string("cannot convert the picture: ") + SDL_GetError();
    return nullptr;
  }
  auto tex = std::make_shared<Texture2D>(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  auto& px = tex->pixelsMutable();
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(px.data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  tex->Apply();
  return tex;
}

std::shared_ptr<Sprite> VectorArt::Get(const std::string& contentPath, int pixels,
                                       std::string* error) {
  const int step = Step(static_cast<float>(pixels));
  const Key key{contentPath, step};
  {
    std::lock_guard lock(Mutex());
    if (Failed().count(key)) {
      if (error) *error = "cannot draw " + contentPath;
      return nullptr;
    }
    auto it = Sprites().find(key);
    if (it != Sprites().end())
      if (auto alive = it->second.lock()) return alive;
  }
  std::shared_ptr<Sprite> sprite;
  std::string why;
  // Sized before reading: a folder, a device or a giant file in the art's
  // place is not read whole.
  std::error_code ec;
  const std::filesystem::path file = Resources::Resolve(contentPath);
  const bool regular = !file.empty() && std::filesystem::is_regular_file(file, ec);
  const auto bytesOnDisk = regular ? std::filesystem::file_size(file, ec) : 0;
  if (!regular || ec) {
    why = "no file " + contentPath;
  } else if (bytesOnDisk > kMaxSvgBytes) {
    why = "the SVG file is too big";
  } else if (auto bytes = Resources::LoadBytes(contentPath)) {
    if (auto tex = Rasterize(*bytes, step, &why))
      sprite = Sprite::Create(tex, static_cast<float>(tex->height()));
  } else {
    why = "cannot read " + contentPath;
  }
  if (!sprite && error) *error = contentPath + ": " + why;
  std::lock_guard lock(Mutex());
  if (!sprite) {
    Failed().insert(key);
    return nullptr;
  }
  Sprites()[key] = sprite;
  Recent().push_back(sprite);
  if (Recent().size() > kKeptRecent) Recent().pop_front();
  // Forget entries nobody holds any more.
  for (auto it = Sprites().begin(); it != Sprites().end();)
    it = it->second.expired() ? Sprites().erase(it) : std::next(it);
  return sprite;
}

void VectorArt::Clear() {
  std::lock_guard lock(Mutex());
  Sprites().clear();
  Failed().clear();
  Recent().clear();
  EmojiFiles().clear();
}

}  // namespace hs
