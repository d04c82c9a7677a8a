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

std::shared_ptr<Sprite> ThumbnailManager::getSpriteByLevel(const std::string& level) const {
  std::string key;
  for (size_t i = 0; i < level.size(); ++i) {
    if (level.compare(i, 2, "_b") == 0) {
      ++i;
      continue;
    }
    key += level[i] == 'L' ? 'l' : level[i];
  }
  for (const auto& t : thumbnailsLevel)
    if (t.name == key) return t.sprite;
  return thumbnailsLevel.empty() ? nullptr : thumbnailsLevel.front().sprite;
}

std::shared_ptr<ThumbnailManager> ThumbnailManager::LoadFolder(const std::string& folder) {
  auto out = std::make_shared<ThumbnailManager>();
  for (const std::string& name : Resources::List(folder)) {
    std::string path = Resources::Resolve(folder + "/" + name, {".png", ".jpg", ".jpeg"});
    if (path.empty()) continue;
    auto bytes = Resources::LoadBytes(folder + "/" + name);
    std::string error;
    auto texture = bytes ? Texture2D::Decode(*bytes, &error) : nullptr;
    if (!texture) {
      Log::Error("ThumbnailManager: " + folder + "/" + name + " is not an image: " + error);
      continue;
    }
    out->thumbnailsLevel.push_back({name, Sprite::Create(texture)});
  }
  return out;
}

std::shared_ptr<ThumbnailManager> ThumbnailManager::LoadDirectory(const std::string& dir) {
  auto out = std::make_shared<ThumbnailManager>();
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.is_regular_file(ec) && e.path().extension() == ".png") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    std::string error;
    std::ifstream in(f, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    auto texture = Texture2D::Decode(bytes, &error);
    if (!texture) {
      Log::Error("ThumbnailManager: " + f.string() + " is not an image: " + error);
      continue;
    }
    out->thumbnailsLevel.push_back({f.stem().string(), Sprite::Create(texture)});
  }
  return out;
}

}  // namespace hs
