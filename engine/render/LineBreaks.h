#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace hs {

// After which bytes of a UTF-8 text a line may end.
enum class LineBreak : uint8_t {
  Must = 0,    // a line ends here (a newline, the end of the text)
  Allow = 1,   // a line may end here
  None = 2,    // the next character stays on this line
  Inside = 3,  // the byte is not the last of its character
};

// Line-break opportunities by the Unicode line-breaking rules (UAX #14):
// a Japanese line never starts with "！" or "。", an opening bracket stays
// with what follows, Latin words break at spaces and hyphens. Korean is
// tailored to break between words, not between syllables (a word split
// across lines reads as two words). The rules live in the library behind
// the source file, so this header stays light.
class LineBreaks {
 public:
  // One entry per byte of `utf8`; the last one is always Must.
  static std::vector<LineBreak> Of(const std::string& utf8);
};

}  // namespace hs
