/*
 * Decodes UTF-8 one character at a time, classifies characters by code point ranges, and uses both
 * to pick a language tag and to withdraw break opportunities. The scans step by the length
 * CodePointAt reports.
 */
#include "engine/render/LineBreakTailoring.h"

#include <string_view>

namespace hs {

// The lead byte gives the length n and its low bits start the value: E3 81 82 goes 3, 0xC1,
// 0x3042. A broken sequence keeps length 1, so scans still advance and try the next byte.
uint32_t LineBreakTailoring::CodePointAt(const std::string& s, size_t i, size_t* length) {
  auto c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  *length = 1;
  if (n == 1) return c;
  if (n == 0 || i + n > s.size()) return 0xFFFD;
  uint32_t v = c & (0xFF >> (n + 1));
  for (size_t k = 1; k < n; ++k) {
    auto cc = static_cast<unsigned char>(s[i + k]);
    if ((cc >> 6) != 2) return 0xFFFD;
    v = (v << 6) | (cc & 0x3F);
  }
  *length = n;
  return v;
}

bool LineBreakTailoring::IsHangul(uint32_t cp) {
  return (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x1100 && cp <= 0x11FF) ||
         (cp >= 0x3130 && cp <= 0x318F) || (cp >= 0xA960 && cp <= 0xA97F) ||
         (cp >= 0xD7B0 && cp <= 0xD7FF);
}

const char* LineBreakTailoring::Language(const std::string& utf8) {
  // Han alone decides nothing until the end, since kana or Hangul may still follow it.
  bool han = false;
  for (size_t i = 0, n = 0; i < utf8.size(); i += n) {
    uint32_t cp = CodePointAt(utf8, i, &n);
    if (cp >= 0x3040 && cp <= 0x30FF) return "ja";
    if (IsHangul(cp)) return "ko";
    if (cp >= 0x4E00 && cp <= 0x9FFF) han = true;
  }
  return han ? "zh" : "";
}

bool LineBreakTailoring::IsSmallKana(uint32_t cp) {
  // Small hiragana and katakana, and the long-vowel mark.
  static constexpr std::u32string_view kSmall =
      U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096"
      U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u30FC";
  return kSmall.find(static_cast<char32_t>(cp)) != std::u32string_view::npos ||
         (cp >= 0x31F0 && cp <= 0x31FF) || (cp >= 0xFF67 && cp <= 0xFF70);
}

void LineBreakTailoring::Apply(const std::string& utf8, std::vector<LineBreak>& breaks) {
  bool lastHangul = false;
  size_t lastEnd = 0;  // last byte of the previous character
  for (size_t i = 0, n = 0; i < utf8.size(); i += n) {
    uint32_t cp = CodePointAt(utf8, i, &n);
    bool hangul = IsHangul(cp);
    // Only Allow is lowered to None, so a Must stays. For two adjacent three-byte Hangul
    // characters this is entry 2, the first one's last byte.
    if (i > 0 && breaks[lastEnd] == LineBreak::Allow && ((hangul && lastHangul) || IsSmallKana(cp)))
      breaks[lastEnd] = LineBreak::None;
    lastHangul = hangul;
    lastEnd = i + n - 1;
  }
}

}  // namespace hs
