#include "engine/render/Texture2D.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/assets/Resources.h"

namespace hs {

Texture2D::Texture2D(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

Texture2D::~Texture2D() = default;

std::shared_ptr<Texture2D> Texture2D::Decode(const std::vector<uint8_t>& bytes,
                                             std::string* error) {
  if (bytes.empty()) {
    if (error) *error = "no image data";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    if (error) *error = std::string("not a PNG or JPEG image (") + IMG_GetError() + ")";
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    if (error) *error = std::string("cannot convert the image: ") + SDL_GetError();
    return nullptr;
  }
  auto tex = std::make_shared<Texture2D>(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(tex->pixels_.data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return tex;
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& contentPath, std::string* error) {
  auto bytes = Resources::LoadBytes(contentPath);
  if (!bytes) {
    if (error) *error = "no file " + contentPath + " under " + Resources::Root();
    return nullptr;
  }
  std::string why;
  auto tex = Decode(*bytes, &why);
  if (!tex && error) *error = contentPath + ": " + why;
  return tex;
}

Color32 Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Texture2D::Fill(Color32 c) {
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
  }
}

void Texture2D::Apply() { Apply(0, 0, width_, height_); }

void Texture2D::Apply(int x, int y, int w, int h) {
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
  ++version_;
  if (x1 <= x0 || y1 <= y0) return;
  if (dirty_.w == 0) {
    dirty_ = {x0, y0, x1 - x0, y1 - y0};
    return;
  }
  int dx0 = std::min(dirty_.x, x0), dy0 = std::min(dirty_.y, y0);
  int dx1 = std::max(dirty_.x + dirty_.w, x1), dy1 = std::max(dirty_.y + dirty_.h, y1);
  dirty_ = {dx0, dy0, dx1 - dx0, dy1 - dy0};
}

Texture2D::DirtyRect Texture2D::TakeDirty() const {
  DirtyRect d = dirty_;
  dirty_ = {};
  return d;
}

bool Texture2D::SavePng(const std::string& path, std::string* error) const {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_, height_, 32,
                                         width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    if (error) *error = SDL_GetError();
    return false;
  }
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    if (error) *error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

std::shared_ptr<Texture2D> Texture2D::HalfSize() const {
  int w = std::max(1, width_ / 2), h = std::max(1, height_ / 2);
  auto out = std::make_shared<Texture2D>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Alpha-weighted average so transparent neighbours do not darken edges.
      float r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
          Color32 c = GetPixel(std::min(width_ - 1, x * 2 + i), std::min(height_ - 1, y * 2 + j));
          float ca = c.a / 255.f;
          r += c.r * ca;
          g += c.g * ca;
          b += c.b * ca;
          a += ca;
        }
      Color32 o{};
      if (a > 0) {
        o.r = static_cast<uint8_t>(std::min(255.f, r / a + 0.5f));
        o.g = static_cast<uint8_t>(std::min(255.f, g / a + 0.5f));
        o.b = static_cast<uint8_t>(std::min(255.f, b / a + 0.5f));
        o.a = static_cast<uint8_t>(std::min(255.f, a / 4 * 255.f + 0.5f));
      }
      out->SetPixel(x, y, o);
    }
  return out;
}

}  // namespace hs
