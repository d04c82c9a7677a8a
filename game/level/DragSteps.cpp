// The drag kind's verb: { "drag": "Sun", "to": "Cat" } presses on the item
// (or [x, y]), moves to the target (or [x, y]) and releases.
#include "engine/core/GameObject.h"
#include "game/level/DragDrop.h"
#include "game/level/StepBot.h"
#include "game/level/StepVerb.h"

namespace hs {
namespace {

void CheckDrag(const Value& step, StepCheck& c) {
  const Value& v = step["drag"];
  if (GameObject* g = StepCheck::IsPoint(v) ? nullptr : c.Object(v, "\"drag\""))
    if (!g->GetComponent<DragDrop>()) c.Problem("\"" + g->name() + "\" has no DragDrop to drag");
  if (!step.Has("to"))
    c.Problem("\"drag\" needs \"to\"");
  else
    c.Point(step["to"], "\"to\"");
}

Routine RunDrag(StepBot& bot, Value step) {
  Vec2 from, to;
  if (bot.Point(step["drag"], from) && bot.Point(step["to"], to)) co_await bot.Drag(from, to);
}

const StepVerb kDrag{"drag", &CheckDrag, &RunDrag};

}  // namespace

const StepVerb& DragStep() { return kDrag; }

}  // namespace hs
