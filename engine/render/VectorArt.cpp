#include "engine/render/VectorArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/core/FileRead.h"
#include "engine/render/Texture2D.h"

namespace hs {
namespace {

constexpr int kSteps[] = {64, 128, 256, 512, 1024};
// The decoder's limit, checked before a file is read: a bigger SVG is not
// drawn (the caller falls back).
constexpr size_t kMaxSvgBytes = Texture2D::kMaxSvgBytes;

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
// Kept by bytes as well as by count: a level's art drawn large is a few
// hundred kilobytes a picture, and ninety-six of them grew a long run by tens
// of megabytes.
constexpr size_t kKeptRecent = 96;
constexpr size_t kKeptRecentBytes = size_t{4} << 20;
// Each with the bytes it counted for when kept.
std::deque<std::pair<std::shared_ptr<Sprite>, size_t>>& Recent() {
  static std::deque<std::pair<std::shared_ptr<Sprite>, size_t>> r;
  return r;
}
size_t& RecentBytes() {
  static size_t bytes = 0;
  return bytes;
}
size_t BytesOf(const Sprite& s) {
  return s.texture ? static_cast<size_t>(s.texture->width()) * s.texture->height() * 4 : 0;
}
void KeepRecent(const std::shared_ptr<Sprite>& sprite) {
  const size_t bytes = BytesOf(*sprite);
  Recent().emplace_back(sprite, bytes);
  RecentBytes() += bytes;
  while (!Recent().empty() && (Recent().size() > kKeptRecent ||
                               (Recent().size() > 1 && RecentBytes() > kKeptRecentBytes))) {
    RecentBytes() -= Recent().front().second;
    Recent().pop_front();
  }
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

// Long strips (a list row, a bar) are fine; a sliver is a broken file.
constexpr double kMaxAspect = 32;

// The art file's bytes. One open and one fstat: the size is checked on the
// open file, so a folder, a device or a giant file in the art's place is
// never read whole, and nothing is looked up twice.
std::optional<std::vector<uint8_t>> ReadSvg(const std::string& contentPath, std::string* why) {
  // Read without a look before: the emoji lookup has seen the file already.
  if (contentPath.empty() || !Resources::IsSafeName(contentPath)) {
    Resources::Resolve(contentPath);  // says why the name is refused
    *why = "no file " + contentPath;
    return std::nullopt;
  }
  std::string error;
  bool absent = false;
  auto bytes =
      ReadRegularFile(Resources::Root() + "/" + contentPath, &error, kMaxSvgBytes, &absent);
  if (!bytes)
    *why = absent                                           ? "no file " + contentPath
           : error.find("larger than") != std::string::npos ? "the SVG file is too big"
                                                            : "cannot read " + error;
  return bytes;
}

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
  double w = 0, h = 0;
  if (Texture2D::Sniff(svg) != Texture2D::Format::Svg || !Texture2D::SvgDeclaredSize(svg, &w, &h)) {
    if (error)
      *error = "not an SVG picture with a size (no <svg> with a viewBox or width and height)";
    return nullptr;
  }
  const double aspect = w / h;
  if (aspect > kMaxAspect || aspect < 1 / kMaxAspect) {
    if (error) *error = "the SVG picture is too wide or too tall for a sprite";
    return nullptr;
  }
  // The decoder keeps the picture's shape and the image budget.
  std::string why;
  auto tex = Texture2D::Decode(svg, &why, 0, pixels);
  if (!tex) {
    if (error) *error = "not an SVG picture (" + why + ")";
    return nullptr;
  }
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
  if (auto bytes = ReadSvg(contentPath, &why)) {
    if (auto tex = Rasterize(*bytes, step, &why))
      sprite = Sprite::Create(tex, static_cast<float>(tex->height()));
  }
  if (!sprite && error) *error = contentPath + ": " + why;
  std::lock_guard lock(Mutex());
  if (!sprite) {
    Failed().insert(key);
    return nullptr;
  }
  Sprites()[key] = sprite;
  KeepRecent(sprite);
  // Forget entries nobody holds any more.
  for (auto it = Sprites().begin(); it != Sprites().end();)
    it = it->second.expired() ? Sprites().erase(it) : std::next(it);
  return sprite;
}

std::shared_ptr<Sprite> VectorArt::Shape(const std::string& contentPath, int pixels,
                                         std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<Sprite> {
    if (error) *error = contentPath + ": " + why;
    return nullptr;
  };
  std::string why;
  auto bytes = ReadSvg(contentPath, &why);
  if (!bytes) return fail(why);
  double w = 0, h = 0;
  if (Texture2D::Sniff(*bytes) != Texture2D::Format::Svg ||
      !Texture2D::SvgDeclaredSize(*bytes, &w, &h))
    return fail("not an SVG picture with a size (no <svg> with a viewBox or width and height)");
  const double aspect = w / h;
  if (aspect > kMaxAspect || aspect < 1 / kMaxAspect)
    return fail("the SVG picture is too wide or too tall for a sprite");
  // The size Rasterize asks for (the image budget as Texture2D::Decode keeps
  // it), and what the rasteriser makes of it: one scale in single precision
  // that fits both sides, each side rounded up.
  const int step = Step(static_cast<float>(pixels));
  const double byArea = std::sqrt(static_cast<double>(Texture2D::kMaxPixels) / aspect);
  const double bySide = std::min(static_cast<double>(Texture2D::kMaxSide),
                                 static_cast<double>(Texture2D::kMaxSide) / aspect);
  const int askedRows = std::max(1, std::min(step, static_cast<int>(std::min(byArea, bySide))));
  const int askedCols = std::max(1, static_cast<int>(std::lround(askedRows * aspect)));
  const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
  const float scale =
      std::min(static_cast<float>(askedCols) / fw, static_cast<float>(askedRows) / fh);
  const int cols = std::max(1, static_cast<int>(std::ceil(fw * scale)));
  const int rows = std::max(1, static_cast<int>(std::ceil(fh * scale)));
  static const std::shared_ptr<Texture2D> blank = std::make_shared<Texture2D>(1, 1);
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = blank;
  sprite->width = static_cast<float>(cols);
  sprite->height = static_cast<float>(rows);
  sprite->pixelsPerUnit = static_cast<float>(rows);
  return sprite;
}

void VectorArt::Clear() {
  std::lock_guard lock(Mutex());
  Sprites().clear();
  Failed().clear();
  Recent().clear();
  RecentBytes() = 0;
  EmojiFiles().clear();
}

}  // namespace hs
