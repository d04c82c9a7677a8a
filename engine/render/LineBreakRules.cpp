// The condensed rules: the line-breaking classes of the characters the
// game's languages write, and the pair rules between them (UAX #14, LB4 to
// LB31, with LB25 and LB30 reduced to what numbers and Latin words need).
#include "engine/render/LineBreakRules.h"

#include <cstdint>
#include <string_view>

#include "engine/render/LineBreakTailoring.h"

namespace hs {
namespace {

enum Class { AL, SP, BK, GL, OP, CL, EX, NS, IS, HY, BA, CM, ID, NU, QU, ZW };

// Characters of the classes that are lists rather than ranges.
struct Listed {
  Class c;
  std::u32string_view cps;
};
constexpr Listed kListed[] = {
    {ZW, U"\u200B"},
    {GL, U"\u00A0\u202F\u2060\uFEFF\u2007"},
    {OP,
     U"([{\u00A1\u00BF\u3008\u300A\u300C\u300E\u3010\u3014\u3016\uFF08\uFF3B\uFF5B\u201A\u201E"},
    {CL,
     U")]}\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u3017\uFF09\uFF0C\uFF0E\uFF3D\uFF5D"},
    {EX, U"!?\uFF01\uFF1F"},
    {IS, U",.:;/\u2024"},
    {HY, U"-"},
    {BA, U"\u2010\u2012\u2013\u2014\u2026"},
    {QU, U"\"'\u00AB\u00BB\u2018\u2019\u201C\u201D\u2039\u203A"},
    {NS,
     U"\u3005\u301C\u303B\u309D\u309E\u30A0\u30FB\u30FD\u30FE\uFF1A\uFF1B\u203C\u2047\u2048\u2049"},
};

Class ClassOf(uint32_t cp) {
  if (cp == '\n' || cp == '\r' || cp == 0x0B || cp == 0x0C || cp == 0x85 || cp == 0x2028 ||
      cp == 0x2029)
    return BK;
  if (cp == ' ' || cp == '\t') return SP;
  if (cp >= '0' && cp <= '9') return NU;
  for (const Listed& l : kListed)
    if (l.cps.find(static_cast<char32_t>(cp)) != std::u32string_view::npos) return l.c;
  if ((cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
      (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
      (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xFE20 && cp <= 0xFE2F) || cp == 0x200D ||
      (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0020 && cp <= 0xE007F) || cp == 0x3099 ||
      cp == 0x309A)
    return CM;
  if (LineBreakTailoring::IsSmallKana(cp)) return NS;
  if ((cp >= 0x2E80 && cp <= 0x2FFF) || (cp >= 0x3040 && cp <= 0x30FF) ||
      (cp >= 0x3100 && cp <= 0x31FF) || (cp >= 0x3200 && cp <= 0x4DBF) ||
      (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
      (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFD) ||
      (cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF) ||
      LineBreakTailoring::IsHangul(cp))
    return ID;
  return AL;
}

// Whether a line may end between `before` (the last character that is not a
// space or a mark) and `after`, with spaces between them or not.
bool Allowed(Class before, bool spaces, Class after) {
  if (after == SP || after == CM || after == GL) return false;
  if (after == CL || after == EX || after == IS) return false;
  if (before == OP) return false;
  if (before == GL && !spaces) return false;
  if (before == ZW) return true;
  if (after == NS) return spaces && before != CL;
  if (spaces) return true;
  if (before == QU || after == QU) return false;
  if (after == HY || after == BA) return false;
  if (before == HY) return after != NU;
  if (before == BA || before == ID || after == ID) return true;
  if (before == IS) return after != AL && after != NU;
  return before == CL || before == EX;
}

}  // namespace

std::vector<LineBreak> LineBreakRules::Of(const std::string& utf8) {
  std::vector<LineBreak> out(utf8.size(), LineBreak::Inside);
  if (utf8.empty()) return out;
  Class before = SP;
  bool spaces = false, started = false;
  size_t lastEnd = 0;  // last byte of the previous character
  for (size_t i = 0, n = 0; i < utf8.size(); i += n) {
    Class c = ClassOf(LineBreakTailoring::CodePointAt(utf8, i, &n));
    if (started) {
      if (before == BK && !spaces)
        out[lastEnd] = LineBreak::Must;
      else
        out[lastEnd] = Allowed(before, spaces, c) ? LineBreak::Allow : LineBreak::None;
    }
    started = true;
    lastEnd = i + n - 1;
    if (c == SP) {
      spaces = true;
    } else if (c != CM || before == BK) {
      before = c;
      spaces = false;
    }
  }
  out[lastEnd] = LineBreak::Must;
  LineBreakTailoring::Apply(utf8, out);
  return out;
}

}  // namespace hs
