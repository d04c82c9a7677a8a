#include "game/core/Common.h"

#include <cctype>

namespace hs {

std::string Common::Format(const std::string& format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
    } else if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
      out += '}';
      ++i;
    } else if (c == '{') {
      size_t close = format.find('}', i);
      size_t j = i + 1;
      size_t index = 0;
      bool digits = j < close;
      for (; j < close && close != std::string::npos; ++j) {
        if (!std::isdigit(static_cast<unsigned char>(format[j]))) {
          digits = false;
          break;
        }
        index = index * 10 + static_cast<size_t>(format[j] - '0');
      }
      if (close == std::string::npos || !digits || index >= args.size())
        throw std::runtime_error("Input string was not in a correct format: " + format);
      out += args[index];
      i = close;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace hs
