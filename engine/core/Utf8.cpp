/*
 * Converts between UTF-8 bytes and code points, and checks or repairs UTF-8 text. The string
 * decoder steps through the input by the length the single-character decoder reports, dropping
 * bytes it cannot decode. IsValidUtf8 and RepairUtf8 share a stricter test, WellFormedAt, which
 * also limits the second byte; the first stops at a bad byte, the other replaces it.
 */
#include "engine/core/Utf8.h"

namespace hs {

// `i` must be below s.size(). A failure reports length 1, so a caller that adds `len` still moves
// on and can pick up at the next byte.
char32_t DecodeUtf8(std::string_view s, size_t i, size_t* len, bool* ok) {
  unsigned char b = static_cast<unsigned char>(s[i]);
  *ok = true;
  int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (n == 0 || i + static_cast<size_t>(n) > s.size()) {
    *len = 1;
    *ok = false;
    return b;
  }
  char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
  for (int k = 1; k < n; ++k) {
    unsigned char cb = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((cb & 0xC0) != 0x80) {
      *len = 1;
      *ok = false;
      return b;
    }
    // Six bits per byte: E2 82 AC starts at 2, becomes 0x82, then 0x20AC.
    c = (c << 6) | (cb & 0x3F);
  }
  *len = static_cast<size_t>(n);
  return c;
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    size_t len;
    bool ok;
    char32_t c = DecodeUtf8(s, i, &len, &ok);
    if (ok) out += c;
    i += len;
  }
  return out;
}

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string EncodeUtf8(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) AppendUtf8(c, out);
  return out;
}

size_t Utf8Length(std::string_view s) {
  size_t n = 0;
  // Continuation bytes (10xxxxxx) are skipped, so a well-formed character counts once, by its
  // first byte.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

namespace {
// Length of the well-formed sequence at s[i], or 0.
size_t WellFormedAt(std::string_view s, size_t i) {
  auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b = at(i);
  if (b < 0x80) return 1;
  size_t n;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  // C0 and C1 are left out: they could only encode values below 0x80, which take one byte.
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    if (b == 0xE0) lo = 0xA0;  // overlong
    if (b == 0xED) hi = 0x9F;  // surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    if (b == 0xF0) lo = 0x90;  // overlong
    if (b == 0xF4) hi = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  if (at(i + 1) < lo || at(i + 1) > hi) return 0;
  for (size_t k = 2; k < n; ++k)
    if ((at(i + k) & 0xC0) != 0x80) return 0;
  return n;
}
}  // namespace

bool IsValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    size_t n = WellFormedAt(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string RepairUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    size_t n = WellFormedAt(s, i);
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      // Steps one byte, not a whole sequence, so a good character right after a broken lead byte
      // is kept.
      ++i;
    } else {
      out.append(s.substr(i, n));
      i += n;
    }
  }
  return out;
}

}  // namespace hs
