// The table of step verbs: each level kind's, from its own file next to the
// bot, then the bot's own.
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/StepVerb.h"

namespace hs {

KindSteps NormalSteps();
KindSteps OptionSteps();
KindSteps DragSteps();
KindSteps EraseSteps();
KindSteps FindSteps();
KindSteps MagnifierSteps();
KindSteps LineSteps();

namespace {

// { "wait": 1.5 }: lets time pass, in any kind of level.
void CheckWait(const Value& step, StepCheck& c) {
  const Value& v = step["wait"];
  if (!v.IsNumber() || v.AsDouble() < 0) c.Problem("\"wait\" takes seconds");
}

Routine RunWait(AutoPlayer& bot, Value step) { co_await bot.Hold(step["wait"].AsFloat()); }

const StepVerb kWait{"wait", &CheckWait, &RunWait};

}  // namespace

const StepVerbs& StepVerbs::Shipped() {
  static const StepVerbs verbs = [] {
    StepVerbs v;
    for (auto* kind : {&NormalSteps, &OptionSteps, &DragSteps, &EraseSteps, &FindSteps,
                       &MagnifierSteps, &LineSteps})
      v.Add(kind());
    v.AddCommon(kWait);
    return v;
  }();
  return verbs;
}

}  // namespace hs
