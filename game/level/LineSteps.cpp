// The line kind's verb: { "draw": [[x, y], ...] } presses on the first world
// point, moves through the others and releases on the last.
#include <vector>

#include "game/level/StepBot.h"
#include "game/level/StepVerb.h"

namespace hs {
namespace {

void CheckDraw(const Value& step, StepCheck& c) {
  const Value& v = step["draw"];
  bool ok = v.IsArray() && v.size() >= 2;
  for (const Value& p : v.AsArray()) ok = ok && StepCheck::IsPoint(p);
  if (!ok) c.Problem("\"draw\" takes two [x, y] points or more");
}

Routine RunDraw(StepBot& bot, Value step) {
  std::vector<Vec2> points;
  for (const Value& p : step["draw"].AsArray()) {
    Vec2 w;
    if (!bot.Point(p, w)) co_return;
    points.push_back(w);
  }
  if (points.size() < 2) {
    bot.StepError("\"draw\" needs two points or more");
    co_return;
  }
  Vec2 first = points.front(), last = points.back();
  co_await bot.PressAt(first);
  for (size_t k = 1; k < points.size(); ++k) {
    Vec2 from = points[k - 1], to = points[k];
    co_await bot.Glide(from, to, 0.12f);
  }
  co_await bot.ReleaseAt(last);
  co_await bot.Hold(0.3f);
}

const StepVerb kDraw{"draw", &CheckDraw, &RunDraw};

}  // namespace

const StepVerb& DrawStep() { return kDraw; }

}  // namespace hs
