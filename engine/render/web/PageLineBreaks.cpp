// The page without libunibreak breaks lines by the condensed rules.
#include "engine/render/LineBreakRules.h"
#include "engine/render/LineBreaks.h"

namespace hs {

std::vector<LineBreak> LineBreaks::Of(const std::string& utf8) { return LineBreakRules::Of(utf8); }

}  // namespace hs
