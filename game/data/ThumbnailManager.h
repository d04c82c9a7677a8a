#pragma once
#include <memory>
#include <string>
#include <vector>

namespace hs {

struct Sprite;

// Level thumbnails, each named after its stage with a lower-case first letter
// ("level_12" for Level_12). Loading lists the images and checks their
// headers; each is decoded the first time it is asked for, so a start that
// never shows the level list decodes none.
class ThumbnailManager {
 public:
  struct Thumbnail {
    std::string name;
    // Null until first asked for (spriteAt), then kept.
    mutable std::shared_ptr<Sprite> sprite;
    mutable std::string file;  // read from while `sprite` is null
    bool resource = false;     // `file` is a content resource, not a path
  };
  std::vector<Thumbnail> thumbnailsLevel;

  // The thumbnail of a stage name ("Level_12" and "Level_12_b" both find
  // "level_12"), else the first one; null for an empty list.
  std::shared_ptr<Sprite> getSpriteByLevel(const std::string& level) const;
  // The picture of thumbnailsLevel[i], decoded now if it was not yet; null
  // (logged once) when it does not decode.
  std::shared_ptr<Sprite> spriteAt(size_t i) const;

  // Every image in a content folder ("thumbnails" -> content/thumbnails/*.png),
  // named by its file name. Empty when there is no such folder.
  static std::shared_ptr<ThumbnailManager> LoadFolder(const std::string& folder);
  // Every PNG in a folder of the file system (the build's rendered thumbnails).
  static std::shared_ptr<ThumbnailManager> LoadDirectory(const std::string& dir);
  // Where the game finds the rendered thumbnails; empty: the content folder.
  static std::string& BuiltDirectory() {
    static std::string dir;
    return dir;
  }
};

}  // namespace hs
