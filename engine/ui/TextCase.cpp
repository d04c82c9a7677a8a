#include "engine/ui/TextCase.h"

#include "engine/core/Utf8.h"

namespace hs {

char32_t ToUpper(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
  // Latin-1: a grave .. thorn, except the division sign; y diaeresis.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  // Latin Extended-A: pairs (upper even, lower odd) with a few odd runs.
  if (c == 0x131) return 'I';  // dotless i
  if (c >= 0x100 && c <= 0x137) return (c & 1) ? c - 1 : c;
  if (c >= 0x139 && c <= 0x148) return (c & 1) ? c : c - 1;
  if (c >= 0x14A && c <= 0x177) return (c & 1) ? c - 1 : c;
  if (c == 0x17A || c == 0x17C || c == 0x17E) return c - 1;
  // Latin Extended-B: the Vietnamese horn letters and a few others.
  if (c == 0x1A1 || c == 0x1B0) return c - 1;  // o horn, u horn
  if (c == 0x180) return 0x243;
  if (c >= 0x1CD && c <= 0x1DC) return (c & 1) ? c : c - 1;
  if (c >= 0x1DE && c <= 0x1EF) return (c & 1) ? c - 1 : c;
  if (c >= 0x1F8 && c <= 0x21F) return (c & 1) ? c - 1 : c;
  // Greek.
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;
  if (c == 0x3C2) return 0x3A3;  // final sigma
  if (c == 0x3AC) return 0x386;
  if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
  // Cyrillic.
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  if (c >= 0x460 && c <= 0x481) return (c & 1) ? c - 1 : c;
  if (c >= 0x48A && c <= 0x4BF) return (c & 1) ? c - 1 : c;
  if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? c : c - 1;
  if (c == 0x4CF) return 0x4C0;
  if (c >= 0x4D0 && c <= 0x52F) return (c & 1) ? c - 1 : c;
  // Latin Extended Additional (Vietnamese tone marks): pairs, upper even.
  if (c >= 0x1E00 && c <= 0x1E95) return (c & 1) ? c - 1 : c;
  if (c >= 0x1EA0 && c <= 0x1EFF) return (c & 1) ? c - 1 : c;
  return c;
}

std::string ToUpperUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    size_t len;
    bool ok;
    char32_t c = DecodeUtf8(text, i, &len, &ok);
    if (ok)
      AppendUtf8(ToUpper(c), out);
    else
      out += text[i];
    i += len;
  }
  return out;
}

}  // namespace hs
