#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace hs {

// 8-bit RGBA colour of one pixel.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Color32&) const = default;
};

// An RGBA image kept on the CPU (rows top to bottom, 4 bytes a pixel, straight
// alpha). Backends copy it to the device the first time it is drawn and again
// after Apply().
class Texture2D {
 public:
  // A transparent image; sizes below 1 become 1.
  Texture2D(int width, int height);
  ~Texture2D();
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  // The most pixels a decoded image may have, and its longest side: checked
  // against the size a file declares before any pixel is decoded.
  static constexpr int64_t kMaxPixels = int64_t{4096} * 4096;
  static constexpr int kMaxSide = 16384;
  static constexpr size_t kMaxSvgBytes = size_t{2} << 20;
  enum class Format { Unknown, Png, Jpeg, Svg };
  // By the file's first bytes; only the formats the game ships are known.
  static Format Sniff(const std::vector<uint8_t>& bytes);
  // The width and height a PNG or JPEG header declares; false when there is
  // no readable header.
  static bool DeclaredSize(const std::vector<uint8_t>& bytes, int* width, int* height);

  // The size an SVG's root element declares: its width and height (in px or
  // plain numbers), else its viewBox's. False when it declares neither. Read
  // before rasterising, so text that is no sized picture never reaches the
  // rasteriser (SDL_image 2.6 leaks the parse of a picture without a size).
  static bool SvgDeclaredSize(const std::vector<uint8_t>& bytes, double* width, double* height);

  // PNG, JPEG or SVG bytes; null (and `error` set) when they are another
  // format, broken, or over the pixel budget. An SVG is drawn to fit
  // rasterWidth x rasterHeight; with only rasterHeight, that many rows with
  // the width its declared shape gives (fewer rows when a wide strip would
  // be over the budget); with neither, at the size it declares.
  static std::shared_ptr<Texture2D> Decode(const std::vector<uint8_t>& bytes,
                                           std::string* error = nullptr, int rasterWidth = 0,
                                           int rasterHeight = 0);
  // A file under the content folder ("art/foo.png"); null and `error` when
  // missing or broken.
  static std::shared_ptr<Texture2D> Load(const std::string& contentPath,
                                         std::string* error = nullptr);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Write access; call Apply() (or Apply(rect)) afterwards so backends re-upload.
  std::vector<uint8_t>& pixelsMutable() { return pixels_; }
  Color32 GetPixel(int x, int y) const;  // transparent outside
  void SetPixel(int x, int y, Color32 c);
  void Fill(Color32 c);

  // Marks the whole image changed.
  void Apply();
  // Marks a rectangle (pixels, top-left origin) changed; backends upload only
  // the union of the dirty rectangles since the last upload.
  void Apply(int x, int y, int w, int h);

  // Grows on every Apply, unique across textures; backends compare it with
  // what they uploaded.
  uint64_t version() const { return version_; }
  // Dirty area since the last TakeDirty (x, y, w, h); w = 0 means nothing.
  struct DirtyRect {
    int x = 0, y = 0, w = 0, h = 0;
  };
  DirtyRect TakeDirty() const;

  // PNG of the image; false with `error` when it cannot be written.
  bool SavePng(const std::string& path, std::string* error = nullptr) const;

  // Per-backend device copy, owned by the texture so it goes when the texture
  // goes. Only render backends use it.
  struct Native {
    virtual ~Native() = default;
    const void* owner = nullptr;  // the backend that made it
    uint64_t version = 0;         // the texture version it holds
  };
  std::unique_ptr<Native>& native() const { return native_; }

  // Straight-alpha box downscale by 2 (for the backend's reduced copies).
  std::shared_ptr<Texture2D> HalfSize() const;

 private:
  int width_, height_;
  std::vector<uint8_t> pixels_;
  uint64_t version_;
  mutable DirtyRect dirty_;
  mutable std::unique_ptr<Native> native_;
};

}  // namespace hs
