#pragma once
#include <string>
#include <vector>

#include "engine/render/LineBreaks.h"

namespace hs {

// Line-break opportunities without the library: what the page uses when its
// libraries were built without libunibreak (scripts/web-setup.sh builds it
// when Debian's source can be fetched). Covers the characters of the game's
// languages; the tests hold it to the same table as the library.
class LineBreakRules {
 public:
  // As LineBreaks::Of, tailoring included.
  static std::vector<LineBreak> Of(const std::string& utf8);
};

}  // namespace hs
