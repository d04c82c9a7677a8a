/*
 * Lists level pictures cheaply and decodes them on demand. LoadFolder and LoadDirectory check
 * image headers and record a name and a source for each picture; getSpriteByLevel turns a stage
 * name into such a name and passes the position to spriteAt, which decodes once and keeps the
 * sprite. The lookups are const but write the mutable fields, so calls on one manager must not
 * overlap across threads.
 */
#include "game/data/ThumbnailManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace hs {
namespace {

// An image's header says it is one of ours, with a size.
bool LooksLikeAnImage(const std::vector<uint8_t>& head) {
  int w = 0, h = 0;
  const auto format = Texture2D::Sniff(head);
  return (format == Texture2D::Format::Png || format == Texture2D::Format::Jpeg) &&
         Texture2D::DeclaredSize(head, &w, &h);
}

// Reads the whole file, or at most `limit` bytes. A file that can't be opened gives an empty
// result.
std::vector<uint8_t> ReadFile(const std::filesystem::path& f, size_t limit = SIZE_MAX) {
  std::ifstream in(f, std::ios::binary);
  std::vector<uint8_t> bytes;
  if (limit == SIZE_MAX) {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else {
    bytes.resize(limit);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(limit));
    // Shrinks the buffer to what was really read, since a file may be shorter than the limit.
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
  }
  return bytes;
}

// Enough of a PNG or JPEG file to read its size from.
constexpr size_t kHeaderBytes = 64 * 1024;

}  // namespace

std::shared_ptr<Sprite> ThumbnailManager::spriteAt(size_t i) const {
  if (i >= thumbnailsLevel.size()) return nullptr;
  const Thumbnail& t = thumbnailsLevel[i];
  // An empty `file` means the entry is settled, either decoded or failed, so the stored sprite is
  // returned even if null.
  if (t.sprite || t.file.empty()) return t.sprite;
  std::string error;
  std::vector<uint8_t> bytes;
  if (t.resource) {
    // A resource that fails to load leaves `bytes` empty, and the failure is then reported by the
    // decode step.
    if (auto b = Resources::LoadBytes(t.file)) bytes = std::move(*b);
  } else {
    bytes = ReadFile(t.file);
  }
  auto texture = Texture2D::Decode(bytes, &error);
  if (texture)
    t.sprite = Sprite::Create(texture);
  else
    Log::Error("ThumbnailManager: " + t.file + " is not an image: " + error);
  t.file.clear();  // decoded or given up: not read again
  return t.sprite;
}

std::shared_ptr<Sprite> ThumbnailManager::getSpriteByLevel(const std::string& level) const {
  std::string key;
  for (size_t i = 0; i < level.size(); ++i) {
    // Drops each "_b" and lowers each 'L', so "Level_12_b" becomes "level_12". The extra step
    // passes over the 'b'.
    if (level.compare(i, 2, "_b") == 0) {
      ++i;
      continue;
    }
    key += level[i] == 'L' ? 'l' : level[i];
  }
  for (size_t i = 0; i < thumbnailsLevel.size(); ++i)
    if (thumbnailsLevel[i].name == key) return spriteAt(i);
  // Without a match the first entry stands in, so the order of the list matters.
  return thumbnailsLevel.empty() ? nullptr : spriteAt(0);
}

std::shared_ptr<ThumbnailManager> ThumbnailManager::LoadFolder(const std::string& folder) {
  auto out = std::make_shared<ThumbnailManager>();
  for (const std::string& name : Resources::List(folder)) {
    // Skips names that don't resolve to one of these image types.
    std::string path = Resources::Resolve(folder + "/" + name, {".png", ".jpg", ".jpeg"});
    if (path.empty()) continue;
    std::string file = folder + "/" + name;
    auto bytes = Resources::LoadBytes(file);
    if (!bytes || !LooksLikeAnImage(*bytes)) {
      Log::Error("ThumbnailManager: " + file + " is not an image: no readable image header");
      continue;
    }
    out->thumbnailsLevel.push_back({name, nullptr, file, true});
  }
  return out;
}

std::shared_ptr<ThumbnailManager> ThumbnailManager::LoadDirectory(const std::string& dir) {
  auto out = std::make_shared<ThumbnailManager>();
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  // With the error code overload, a folder that can't be opened gives an empty range instead of
  // throwing.
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.is_regular_file(ec) && e.path().extension() == ".png") files.push_back(e.path());
  // Directory order is unspecified; sorting makes the list, and so the fallback picture, the same
  // on each run. The order is textual: level_10 comes before level_2.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    // Reads only the start of each file, which keeps listing a large folder quick.
    if (!LooksLikeAnImage(ReadFile(f, kHeaderBytes))) {
      Log::Error("ThumbnailManager: " + f.string() + " is not an image: no readable image header");
      continue;
    }
    out->thumbnailsLevel.push_back({f.stem().string(), nullptr, f.string(), false});
  }
  return out;
}

}  // namespace hs
