#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace hs {

enum class TextAlignment { Left, Center, Right };

// Regular: DejaVu Sans, for running text. Display: a rounded bold face
// (Comfortaa Bold) for titles, questions, buttons and win lines.
enum class FontFace { Regular = 0, Display = 1 };

// How a text is drawn into a texture.
struct TextStyle {
  int size = 32;                 // font size in pixels
  Color color = Color::White();  // letters; emoji keep their own colours
  int wrapWidth = 0;             // pixels; 0 = one line per '\n'
  TextAlignment alignment = TextAlignment::Left;
  float lineSpacing = 1;  // multiple of the font's line height
  FontFace face = FontFace::Regular;
};

// Width and height in pixels of a laid out text.
struct TextSize {
  int width = 0, height = 0;
  int lines = 0;
  // A word (or number) wider than the wrap width was split between lines:
  // the text does not really fit, a smaller size should be tried first.
  bool wordCut = false;
};

// Text to pixels. Lines break where the Unicode line-breaking rules allow
// (LineBreaks). One face per text: the face's own font (DejaVu Sans, or
// Comfortaa Bold for the display face; shaped with HarfBuzz, so stacked
// Vietnamese marks and Cyrillic come out right) draws it whole, or, when it
// lacks one of the text's letters, the face's fallback (DejaVu Sans Bold for
// the display face) does; Noto Sans CJK draws Japanese and Korean and Noto
// Color Emoji the emoji. Runs of different fonts share one baseline; marks
// that rise above the first line or fall below the last make the text taller
// rather than being cut. Fonts are looked for under <content>/fonts/, then on
// the system font path; FontsAvailable() says what is missing (the display
// and CJK fonts are optional: without them the text falls back to DejaVu Sans).
class TextRasterizer {
 public:
  // Null for an empty text; a 1x1 transparent texture when fonts are missing.
  static std::shared_ptr<Texture2D> Render(const std::string& utf8, const TextStyle& style);
  // Emoji alone, in the emoji font at its own strike (no layout, no
  // scaling); null when there is no emoji font.
  static std::shared_ptr<Texture2D> RenderEmoji(const std::string& utf8);
  // `src` made smaller by area averaging (weighted by alpha, so edges keep
  // their colour): how emoji are fitted to the size they are drawn at.
  static std::shared_ptr<Texture2D> Downscale(const Texture2D& src, int width, int height);
  static TextSize Measure(const std::string& utf8, const TextStyle& style);
  // The text of each line as laid out (trailing spaces left out); one line
  // per paragraph without fonts.
  static std::vector<std::string> Lines(const std::string& utf8, const TextStyle& style);
  // The largest size in [minSize, maxSize] whose layout (wrapped at
  // maxWidth) fits maxWidth x maxHeight without splitting a word; minSize
  // when none does.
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
