/*
 * Gets the break classes from libunibreak, translates them byte by byte into LineBreak values,
 * then lets LineBreakTailoring adjust the result. The tailoring has to run last, as it edits the
 * finished entries.
 */
#include "engine/render/LineBreaks.h"

#include <linebreak.h>

#include <mutex>

#include "engine/render/LineBreakTailoring.h"

namespace hs {

std::vector<LineBreak> LineBreaks::Of(const std::string& utf8) {
  if (utf8.empty()) return {};
  static std::once_flag ready;
  // The library's tables need setting up before first use; call_once does it once even with
  // several threads calling.
  std::call_once(ready, [] { init_linebreak(); });
  std::vector<char> brks(utf8.size());
  set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(utf8.data()), utf8.size(),
                      LineBreakTailoring::Language(utf8), brks.data());
  std::vector<LineBreak> out(utf8.size());
  for (size_t i = 0; i < brks.size(); ++i) {
    switch (brks[i]) {
      case LINEBREAK_MUSTBREAK:
        out[i] = LineBreak::Must;
        break;
      case LINEBREAK_ALLOWBREAK:
        out[i] = LineBreak::Allow;
        break;
      case LINEBREAK_NOBREAK:
        out[i] = LineBreak::None;
        break;
      default:
        out[i] = LineBreak::Inside;
        break;
    }
  }
  LineBreakTailoring::Apply(utf8, out);
  return out;
}

}  // namespace hs
