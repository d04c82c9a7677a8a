#pragma once
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"

namespace hs {

class Texture2D;

// Text in the world (DejaVu Sans with emoji fallback).
//   { "type": "TextMesh", "text": "Hello 🍎", "characterSize": 0.6,
//     "color": "#000000", "alignment": "Center", "wrapWidth": 6 }
// characterSize is the line height in world units; fontSize the pixel size
// the text is rasterised at; wrapWidth (world units, 0 = none) wraps lines;
// pivot (0..1, bottom left origin) places the text block on the transform.
class TextMesh : public Renderer {
  HS_COMPONENT(TextMesh)

 public:
  const std::string& text() const { return text_; }
  void text(std::string t);
  int fontSize() const { return fontSize_; }
  void fontSize(int s);
  float characterSize() const { return characterSize_; }
  void characterSize(float s) { characterSize_ = s; }
  Color color() const { return color_; }
  void color(Color c);
  TextAlignment alignment() const { return alignment_; }
  void alignment(TextAlignment a);
  float wrapWidth() const { return wrapWidth_; }
  void wrapWidth(float w);
  Vec2 pivot() const { return pivot_; }
  void pivot(Vec2 p) { pivot_ = p; }

  // World size of the text block (before the transform's scale).
  Vec2 size();
  // The rasterised text (made on demand; null for an empty text).
  const std::shared_ptr<Texture2D>& texture();

  void Draw(RenderContext& ctx) override;

 private:
  std::string text_;
  int fontSize_ = 64;
  float characterSize_ = 0.5f;
  Color color_ = Color::White();
  TextAlignment alignment_ = TextAlignment::Center;
  float wrapWidth_ = 0;
  Vec2 pivot_{0.5f, 0.5f};
  std::shared_ptr<Texture2D> texture_;
  bool dirty_ = true;
};

}  // namespace hs
