// The table of step verbs: each in its own file next to the bot, then the
// bot's own. Its order is the order the bot tries a step's keys in.
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/StepVerb.h"

namespace hs {
namespace {

// { "wait": 1.5 }: lets time pass, in any kind of level.
void CheckWait(const Value& step, StepCheck& c) {
  const Value& v = step["wait"];
  if (!v.IsNumber() || v.AsDouble() < 0) c.Problem("\"wait\" takes seconds");
}

Routine RunWait(AutoPlayer& bot, Value step) { co_await bot.Hold(step["wait"].AsFloat()); }

}  // namespace

const StepVerb& WaitStep() {
  static const StepVerb verb{"wait", &CheckWait, &RunWait, /*anyKind=*/true};
  return verb;
}

const StepVerbs& StepVerbs::Shipped() {
  static const StepVerbs verbs = [] {
    StepVerbs v;
    for (auto* verb :
         {&TapStep, &DragStep, &ScratchStep, &OpenStep, &GlassStep, &DrawStep, &WaitStep})
      v.Add(verb());
    return v;
  }();
  return verbs;
}

}  // namespace hs
