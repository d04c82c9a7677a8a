#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace hs {

enum class TextAlignment { Left, Center, Right };

// How a text is drawn into a texture.
struct TextStyle {
  int size = 32;                 // font size in pixels
  Color color = Color::White();  // letters; emoji keep their own colours
  int wrapWidth = 0;             // pixels; 0 = one line per '\n'
  TextAlignment alignment = TextAlignment::Left;
  float lineSpacing = 1;  // multiple of the font's line height
};

// Width and height in pixels of a laid out text.
struct TextSize {
  int width = 0, height = 0;
  int lines = 0;
};

// Text to pixels: DejaVu Sans for letters (shaped with HarfBuzz, so stacked
// Vietnamese marks and Cyrillic come out right) and Noto Color Emoji for every
// character DejaVu lacks or that asks for emoji presentation, mixed within one
// text. Fonts are looked for under <content>/fonts/, then on the system font
// path; FontsAvailable() says what is missing.
class TextRasterizer {
 public:
  // Null for an empty text; a 1x1 transparent texture when fonts are missing.
  static std::shared_ptr<Texture2D> Render(const std::string& utf8, const TextStyle& style);
  // Emoji alone, in the emoji font at its own strike (no layout, no
  // scaling); null when there is no emoji font.
  static std::shared_ptr<Texture2D> RenderEmoji(const std::string& utf8);
  static TextSize Measure(const std::string& utf8, const TextStyle& style);
  // The largest size in [minSize, maxSize] whose layout (wrapped at
  // maxWidth) fits maxWidth x maxHeight; minSize when none does.
  static int BestFitSize(const std::string& utf8, TextStyle style, int maxWidth, int maxHeight,
                         int minSize, int maxSize);
  // Line height of a font size in pixels.
  static int LineHeight(int size);

  // True when both fonts were found; otherwise `message` says what to install.
  static bool FontsAvailable(std::string* message = nullptr);
  // Extra folder searched first (besides <content>/fonts).
  static void AddFontFolder(const std::string& dir);
  // Closes the fonts (tests; shutdown).
  static void Shutdown();
};

}  // namespace hs
