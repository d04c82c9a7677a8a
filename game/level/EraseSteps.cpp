// The erase kind's verb: { "scratch": "Rug", "share": 0.6 } rubs a
// ScratchSurface row by row until that share of it is cleared.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scratch/ScratchSurface.h"
#include "game/level/StepBot.h"
#include "game/level/StepVerb.h"

namespace hs {
namespace {

std::string Share(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// "share" may be left out, in which case RunScratch falls back to 0.6. Zero is refused because the
// rubbing loop would have nothing to reach.
void CheckScratch(const Value& step, StepCheck& c) {
  if (GameObject* g = c.Object(step["scratch"], "\"scratch\""))
    if (!g->GetComponent<ScratchSurface>())
      c.Problem("\"" + g->name() + "\" has no ScratchSurface");
  const Value& share = step["share"];
  if (!share.IsNull() && (!share.IsNumber() || share.AsDouble() <= 0 || share.AsDouble() > 1))
    c.Problem("\"share\" is a number above 0, at most 1");
}

// The step is taken by value so the coroutine owns its copy across suspensions. The surface can
// vanish while the bot waits, so it is held in a Ref that is tested again after waits, and its
// name is copied early for the final message.
Routine RunScratch(StepBot& bot, Value step) {
  GameObject* surface = bot.Object(step["scratch"]);
  if (!surface) co_return;
  const float share = step["share"].AsFloat(0.6f);
  const std::string name = surface->name();
  Ref<ScratchSurface> s = surface->GetComponent<ScratchSurface>();
  if (!s) {
    bot.StepError("\"" + name + "\" has no ScratchSurface");
    co_return;
  }
  // A mirrored object has a negative scale; without fabs its size would turn negative and swap the
  // edges computed below.
  Vec3 scale = surface->transform()->lossyScale();
  Vec2 size{s->size().x * std::fabs(scale.x), s->size().y * std::fabs(scale.y)};
  Vec2 c = surface->transform()->position().xy();
  // The lower limit keeps the row spacing above zero; with a radius of 0 the row loop would never
  // move down.
  const float brush = std::max(0.05f, s->brushRadius());
  const float spacing = brush * 1.2f;
  // Rows stay slightly inside the edges. For a 4 by 3 surface centred on 0 with brush 0.5, x runs
  // from -1.75 to 1.75 and y from 1.2 down to -1.35, giving rows at 1.2, 0.6, 0, -0.6 and -1.2.
  const float left = c.x - size.x * 0.5f + brush * 0.5f, right = c.x + size.x * 0.5f - brush * 0.5f;
  const float top = c.y + size.y * 0.5f - brush * 0.6f, bottom = c.y - size.y * 0.5f + brush * 0.3f;
  bool pressed = false;
  bool leftToRight = true;
  // Each further pass starts half a spacing lower, so the second one rubs between the rows of the
  // first.
  for (int pass = 0; pass < 3 && s && s->EraseProgress() < share; ++pass) {
    for (float y = top - pass * spacing * 0.5f; y >= bottom; y -= spacing) {
      Vec2 a{leftToRight ? left : right, y}, b{leftToRight ? right : left, y};
      leftToRight = !leftToRight;
      if (!pressed) {
        co_await bot.PressAt(a);
        pressed = true;
      } else {
        Vec2 from = bot.pointer();
        co_await bot.Glide(from, a, 0.2f);
      }
      co_await bot.Glide(a, b, 0.2f);
      // This leaves only the row loop; the pass loop then stops on its own condition.
      if (!s || s->EraseProgress() >= share) break;
    }
  }
  // Also reached when the surface vanished in mid-stroke, so the press does not stay down for
  // later steps.
  if (pressed) {
    Vec2 at = bot.pointer();
    co_await bot.ReleaseAt(at);
  }
  co_await bot.Hold(0.3f);
  // A surface that is gone or switched off by now is not reported, whatever share was reached.
  if (s && s->EraseProgress() < share && s->isActiveAndEnabled())
    bot.StepError("scratched \"" + name + "\" to " + Share(s->EraseProgress()) + " only (wanted " +
                  Share(share) + ")");
}

const StepVerb kScratch{"scratch", &CheckScratch, &RunScratch};

}  // namespace

const StepVerb& ScratchStep() { return kScratch; }

}  // namespace hs
