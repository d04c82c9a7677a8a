// The tap level's verb, which the option and find kinds play with too:
// { "tap": "Apple" } presses and releases on the object (or [x, y]).
#include "game/level/StepBot.h"
#include "game/level/StepVerb.h"

namespace hs {
namespace {

void CheckTap(const Value& step, StepCheck& c) { c.Point(step["tap"], "\"tap\""); }

Routine RunTap(StepBot& bot, Value step) {
  Vec2 p;
  if (bot.Point(step["tap"], p)) co_await bot.Tap(p);
}

}  // namespace

const StepVerb& TapStep() {
  static const StepVerb verb{"tap", &CheckTap, &RunTap};
  return verb;
}

}  // namespace hs
