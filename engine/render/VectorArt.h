#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace hs {

// Vector pictures (SVG) rasterised at the size they are drawn, so big props
// stay sharp and small ones cost little. Sizes are rounded up to a few steps
// (64, 128, 256, 512, 1024 px) and each step is made once per file while
// anything draws it (the last 96 made are kept for a level that comes back).
//
// Emoji art: "emoji:🍎" is drawn from art/emoji/1f34e.svg under the content
// folder when that file exists (file names are the code points in lower-case
// hex joined by "-", without U+FE0F unless the sequence has a U+200D joiner);
// without it the caller falls back to the emoji font.
class VectorArt {
 public:
  // The content path of an emoji's SVG ("art/emoji/1f34e.svg"), or "" when
  // there is none. Remembered per emoji.
  static std::string EmojiFile(const std::string& emoji);
  // The file name an emoji's SVG has ("1f34e.svg"); "" for text that is not
  // valid UTF-8.
  static std::string EmojiFileName(const std::string& emoji);
  // A square-or-not sprite of `contentPath` (an .svg under the content
  // folder) rasterised so its taller side is at least `pixels` (clamped to
  // the steps above); one world unit is the rasterised height, so a renderer
  // "size" means the same whatever step is used. Null (and `error`) when the
  // file is missing or not an SVG.
  static std::shared_ptr<Sprite> Get(const std::string& contentPath, int pixels,
                                     std::string* error = nullptr);
  // The sprite Get would give, in shape only: the same rectangle and pixels
  // per unit over a 1 x 1 transparent texture, for a run that draws nothing.
  // The file is read and checked as Get does, but not rasterised.
  static std::shared_ptr<Sprite> Shape(const std::string& contentPath, int pixels,
                                       std::string* error = nullptr);
  // SVG bytes to an RGBA texture `pixels` high, through Texture2D::Decode
  // (width from the picture's declared shape; fewer rows for a strip too
  // wide for the image budget); null and
  // `error` when they are not a picture with a size, or one more than 32 times
  // wider than tall (or taller than wide).
  static std::shared_ptr<Texture2D> Rasterize(const std::vector<uint8_t>& svg, int pixels,
                                              std::string* error = nullptr);
  // The step a drawn height of `pixels` is rasterised at.
  static int Step(float pixels);
  // Frees every rasterised picture and the emoji file lookups (tests; content reloads).
  static void Clear();
};

}  // namespace hs
