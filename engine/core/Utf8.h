#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace hs {

// UTF-8 in and out, for the places that count or edit characters rather than
// bytes (text fields, case mapping, length limits).

// The code point starting at byte i. A malformed or cut-short sequence comes
// back as its first byte, with *len 1 and *ok false.
char32_t DecodeUtf8(std::string_view s, size_t i, size_t* len, bool* ok);
// All code points; malformed bytes are dropped.
std::u32string DecodeUtf8(std::string_view s);
void AppendUtf8(char32_t c, std::string& out);
std::string EncodeUtf8(std::u32string_view s);
// Well-formed UTF-8 as RFC 3629 has it: no overlong forms, no surrogates,
// nothing above U+10FFFF.
bool IsValidUtf8(std::string_view s);
// The text with every ill-formed sequence replaced by U+FFFD.
std::string RepairUtf8(std::string_view s);
// Characters, not bytes: every byte that does not continue a sequence.
size_t Utf8Length(std::string_view s);

}  // namespace hs
