#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace hs {

// Turns sprite sources into sprites, once each:
//   "emoji:🍎"            the emoji: its SVG art (VectorArt) when the content has
//                        it, else the emoji font (Noto Color Emoji); square
//   "image:art/foo.png"   a PNG/JPEG under the content folder (.svg: vector art)
//   "shape:circle"        white shapes, tinted by the renderer's colour:
//   "shape:rect"          circle, rect, roundrect (roundrect carries a 9-slice
//   "shape:roundrect"     border so the UI can stretch it)
//   "text:Hello"          white text (DejaVu Sans, emoji fallback)
// An unknown or broken source logs one error and gives null (the renderer then
// draws nothing).
// The cache keeps its pictures within a byte budget: past it, the least
// recently used sprites that nothing else holds are dropped (and made again
// if asked for later). ReleaseUnused drops every such sprite, as a level's
// unload does.
class SpriteCache {
 public:
  static constexpr size_t kDefaultBudget = size_t{16} << 20;

  static std::shared_ptr<Sprite> Get(const std::string& source);
  // Vector sources (an emoji with SVG art, an .svg image, text) rasterised
  // for a drawn height of `pixels`, in steps (VectorArt::Step); any other
  // source is Get(source).
  static std::shared_ptr<Sprite> GetSized(const std::string& source, float pixels);
  // Whether GetSized depends on the size for this source.
  static bool IsVector(const std::string& source);
  // What a renderer draws `source` with at a drawn height of `pixels`:
  // GetSized, and emoji from the emoji font made smaller to the step of that
  // size (rather than its large strike scaled down at every draw). Get(source)
  // when nothing draws pixels (see DrawsPixels).
  static std::shared_ptr<Sprite> GetDrawn(const std::string& source, float pixels);
  // The sprite Get gives, in shape only for vector art (an SVG emoji or
  // image): its rectangle and pixels per unit over no pixels, for what sizes
  // a layout while GetDrawn draws it. Get(source) for every other source.
  static std::shared_ptr<Sprite> GetShape(const std::string& source);
  // Whether GetDrawn depends on the size for this source.
  static bool IsDrawnBySize(const std::string& source);
  // False in a run that draws nothing (headless without pixels): renderers
  // keep the sprites they were given instead of rasterising each at its size.
  static void DrawsPixels(bool on);
  static bool drawsPixels();
  static void ReleaseUnused();
  static void SetBudget(size_t bytes);
  // Bytes of pixels the cached sprites hold.
  static size_t bytes();
  // Whether `source` has a known prefix (for load-time checks).
  static bool IsValidSource(const std::string& source, std::string* error = nullptr);
  // Frees every cached sprite (tests; content reloads).
  static void Clear();
  static size_t size();
};

}  // namespace hs
