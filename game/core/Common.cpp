/*
 * Fills numbered placeholders in a single left-to-right pass, copying other text through and
 * appending each argument padded to its width. Malformed input ends in a std::runtime_error that
 * carries the whole format string, so a caller gets either the full result or an exception.
 */
#include "game/core/Common.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/Utf8.h"

namespace hs {
namespace {
[[noreturn]] void Bad(const std::string& format) {
  throw std::runtime_error("Input string was not in a correct format: " + format);
}

}  // namespace

// Composite formatting: {index[,alignment][:format]}, with {{ and }} for
// braces. The arguments are text already, so a format part is accepted and
// has nothing to change; alignment pads to the width (negative: on the right).
std::string Common::Format(const std::string& format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  const size_t n = format.size();
  for (size_t i = 0; i < n; ++i) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      // A closing brace is legal here only when doubled; placeholders consume their own.
      Bad(format);
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    size_t j = i + 1;
    auto skipSpaces = [&] {
      while (j < n && format[j] == ' ') ++j;
    };
    if (j >= n || !std::isdigit(static_cast<unsigned char>(format[j]))) Bad(format);
    size_t index = 0;
    while (j < n && std::isdigit(static_cast<unsigned char>(format[j]))) {
      index = index * 10 + static_cast<size_t>(format[j] - '0');
      // Checked after every digit, so a long run of digits cannot overflow the index.
      if (index > 1000000) Bad(format);
      ++j;
    }
    skipSpaces();
    long width = 0;
    if (j < n && format[j] == ',') {
      ++j;
      skipSpaces();
      bool negative = false;
      if (j < n && format[j] == '-') {
        negative = true;
        ++j;
      }
      if (j >= n || !std::isdigit(static_cast<unsigned char>(format[j]))) Bad(format);
      while (j < n && std::isdigit(static_cast<unsigned char>(format[j]))) {
        width = width * 10 + (format[j] - '0');
        if (width > 1000000) Bad(format);
        ++j;
      }
      if (negative) width = -width;
      skipSpaces();
    }
    if (j < n && format[j] == ':') {
      while (j < n && format[j] != '}') ++j;
    }
    if (j >= n || format[j] != '}') Bad(format);
    // Arguments may be reused or left out, but an index past the end throws: {2} needs at least
    // three.
    if (index >= args.size()) Bad(format);
    const std::string& arg = args[index];
    size_t len = Utf8Length(arg);
    // Width is a minimum and longer text is never cut. For "abc", {0,5} gives two spaces then abc,
    // {0,-5} gives abc then two spaces, and {0,2} gives abc.
    size_t w = static_cast<size_t>(std::labs(width));
    std::string pad = len < w ? std::string(w - len, ' ') : std::string();
    if (width > 0)
      out += pad + arg;
    else
      out += arg + pad;
    // j is on the closing brace; the loop's own increment steps past it.
    i = j;
  }
  return out;
}

}  // namespace hs
