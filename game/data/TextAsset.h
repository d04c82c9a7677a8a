#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace hs {

// A packaged text resource (.json, .csv, .txt) as loaded by name.
class TextAsset {
 public:
  TextAsset() = default;
  TextAsset(std::string name_, std::string text_)
      : name(std::move(name_)), text(std::move(text_)) {}

  std::string name;
  std::string text;
  std::vector<uint8_t> bytes() const { return std::vector<uint8_t>(text.begin(), text.end()); }
};

}  // namespace hs
