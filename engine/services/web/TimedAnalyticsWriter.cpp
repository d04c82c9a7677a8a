// The analytics writer on the page, which has no threads: a browser timer
// writes the buffered events once a second, between frames.
#include <emscripten/html5.h>

#include <map>

#include "engine/services/JsonlAnalytics.h"

namespace hs {
namespace {
std::map<const JsonlAnalytics*, long>& Timers() {
  static std::map<const JsonlAnalytics*, long> timers;
  return timers;
}
}  // namespace

void JsonlAnalytics::StartWriter() {
  long id = emscripten_set_interval([](void* self) { static_cast<JsonlAnalytics*>(self)->Run(); },
                                    1000.0, this);
  Timers()[this] = id;
}

void JsonlAnalytics::StopWriter() {
  auto it = Timers().find(this);
  if (it == Timers().end()) return;
  emscripten_clear_interval(it->second);
  Timers().erase(it);
}

// One tick of the timer.
void JsonlAnalytics::Run() { WriteOut(); }

}  // namespace hs
