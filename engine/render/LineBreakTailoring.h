#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/LineBreaks.h"

namespace hs {

// What LineBreaks adds to the Unicode rules, whichever implementation of
// them a build has.
class LineBreakTailoring {
 public:
  // The language tag the rules are tailored with, guessed from the script:
  // "ja" for kana, "ko" for Hangul, "zh" for Han alone, else none (CJK
  // quotation marks behave as brackets there).
  static const char* Language(const std::string& utf8);
  // Korean wraps at its spaces: no break between two Hangul characters.
  // Japanese small kana and the long-vowel mark never start a line (the
  // rules' own default for them; the library lets them).
  static void Apply(const std::string& utf8, std::vector<LineBreak>& breaks);
  static bool IsHangul(uint32_t cp);
  static bool IsSmallKana(uint32_t cp);
  // The code point starting at byte `i` (U+FFFD for a broken sequence) and
  // its length in bytes.
  static uint32_t CodePointAt(const std::string& utf8, size_t i, size_t* length);
};

}  // namespace hs
