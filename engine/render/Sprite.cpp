/*
 * Builds whole-texture sprites and converts their pixel rectangle to texture coordinates, 0 to 1
 * without a texture.
 */
#include "engine/render/Sprite.h"

namespace hs {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  if (texture) {
    s->width = static_cast<float>(texture->width());
    s->height = static_cast<float>(texture->height());
  }
  // Moved only after the size is read, since moving empties `texture`.
  s->texture = std::move(texture);
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return s;
}

float Sprite::u0() const { return texture ? x / texture->width() : 0; }
float Sprite::v0() const { return texture ? y / texture->height() : 0; }
// With x 32 and width 64 on a 256 pixel texture, u1 is 0.375.
float Sprite::u1() const { return texture ? (x + width) / texture->width() : 1; }
float Sprite::v1() const { return texture ? (y + height) / texture->height() : 1; }

}  // namespace hs
