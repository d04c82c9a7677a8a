// The condensed rules: the line-breaking classes of the characters the
// game's languages write, and the pair rules between them (UAX #14, LB4 to
// LB31, with LB25 and LB30 reduced to what numbers and Latin words need).
#include "engine/render/LineBreakRules.h"

#include <cstdint>

#include "engine/render/LineBreakTailoring.h"

namespace hs {
namespace {

enum Class { AL, SP, BK, GL, OP, CL, EX, NS, IS, HY, BA, CM, ID, NU, QU, ZW };

Class ClassOf(uint32_t cp) {
  if (cp == '\n' || cp == '\r' || cp == 0x0B || cp == 0x0C || cp == 0x85 || cp == 0x2028 ||
      cp == 0x2029)
    return BK;
  if (cp == ' ' || cp == '\t') return SP;
  if (cp >= '0' && cp <= '9') return NU;
  switch (cp) {
    case 0x200B:
      return ZW;
    case 0xA0: case 0x202F: case 0x2060: case 0xFEFF: case 0x2007:
      return GL;
    case '(': case '[': case '{': case 0xA1: case 0xBF: case 0x3008: case 0x300A:
    case 0x300C: case 0x300E: case 0x3010: case 0x3014: case 0x3016: case 0xFF08:
    case 0xFF3B: case 0xFF5B: case 0x201A: case 0x201E:
      return OP;
    case ')': case ']': case '}': case 0x3001: case 0x3002: case 0x3009: case 0x300B:
    case 0x300D: case 0x300F: case 0x3011: case 0x3015: case 0x3017: case 0xFF09:
    case 0xFF0C: case 0xFF0E: case 0xFF3D: case 0xFF5D:
      return CL;
    case '!': case '?': case 0xFF01: case 0xFF1F:
      return EX;
    case ',': case '.': case ':': case ';': case '/': case 0x2024:
      return IS;
    case '-':
      return HY;
    case 0x2010: case 0x2012: case 0x2013: case 0x2014: case 0x2026:
      return BA;
    case '"': case '\'': case 0xAB: case 0xBB: case 0x2018: case 0x2019: case 0x201C:
    case 0x201D: case 0x2039: case 0x203A:
      return QU;
    case 0x3005: case 0x301C: case 0x303B: case 0x309D: case 0x309E: case 0x30A0:
    case 0x30FB: case 0x30FD: case 0x30FE: case 0xFF1A: case 0xFF1B: case 0x203C:
    case 0x2047: case 0x2048: case 0x2049:
      return NS;
    default:
      break;
  }
  if ((cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
      (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
      (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xFE20 && cp <= 0xFE2F) || cp == 0x200D ||
      (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0020 && cp <= 0xE007F) ||
      cp == 0x3099 || cp == 0x309A)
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
