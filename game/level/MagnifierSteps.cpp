// The magnifier kind's verb: { "glass": "Puppy" } drags the level's glass so
// that the lens rests on the target (or [x, y]) and waits for it to look.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level/LevelMagnifier.h"
#include "game/level/StepBot.h"
#include "game/level/StepVerb.h"

namespace hs {
namespace {

void CheckGlass(const Value& step, StepCheck& c) {
  c.Point(step["glass"], "\"glass\"");
  if (!c.root().GetComponent<LevelMagnifier>())
    c.Problem("\"glass\" works in magnifier levels only");
}

Routine RunGlass(StepBot& bot, Value step) {
  Vec2 target;
  if (!bot.Point(step["glass"], target)) co_return;
  auto* m = dynamic_cast<LevelMagnifier*>(bot.level());
  if (!m || !m->glass || !m->magnifier) {
    bot.StepError("\"glass\" needs a magnifier level with its glass and lens");
    co_return;
  }
  Vec2 grip = StepBot::AimPoint(m->glass->gameObject());
  Vec2 lens = m->magnifier->position().xy();
  Vec2 to{target.x + grip.x - lens.x, target.y + grip.y - lens.y};
  // The lens looks every `interval` seconds while the glass rests.
  const float look = m->interval + 0.3f;
  co_await bot.Drag(grip, to);
  co_await bot.Hold(look);
}

const StepVerb kGlass{"glass", &CheckGlass, &RunGlass};

}  // namespace

const StepVerb& GlassStep() { return kGlass; }

}  // namespace hs
