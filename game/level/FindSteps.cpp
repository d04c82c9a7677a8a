// The find kind's verb: { "open": "Star1" } taps a piece of evidence, waits
// while it shows, and taps the dimmed background to put it back. Its pieces
// also tap.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/level/Button2D.h"
#include "game/level/Evidence.h"
#include "game/level/StepBot.h"
#include "game/level/StepVerb.h"

namespace hs {
namespace {

void CheckOpen(const Value& step, StepCheck& c) {
  if (GameObject* g = c.Object(step["open"], "\"open\""))
    if (!g->GetComponent<Evidence>()) c.Problem("\"" + g->name() + "\" is not a piece of evidence");
}

Routine RunOpen(StepBot& bot, Value step) {
  GameObject* evidenceObject = bot.Object(step["open"]);
  if (!evidenceObject) co_return;
  Ref<Evidence> e = evidenceObject->GetComponent<Evidence>();
  if (!e) {
    bot.StepError("\"" + evidenceObject->name() + "\" is not a piece of evidence");
    co_return;
  }
  Ref<GameObject> piece(evidenceObject);
  Vec2 aim = StepBot::AimPoint(evidenceObject);
  co_await bot.Tap(aim);
  if (!e) co_return;
  co_await bot.Hold(e->timeAnim + e->timeDisable + 0.15f);
  if (!e || !piece) co_return;
  // Close it on the dimmed background, clear of the enlarged piece.
  aim = StepBot::AimPoint(piece.get());
  GameObject* bg = e->bgFade ? e->bgFade->gameObject() : nullptr;
  if (bg && bg->activeInHierarchy()) {
    if (const Collider2D* c = bg->GetComponent<Collider2D>()) {
      Vec2 lo, hi;
      c->Bounds(lo, hi);
      aim = {(lo.x + hi.x) * 0.5f, lo.y + (hi.y - lo.y) * 0.12f};
      // A player taps what is on screen: on a tall phone the background's low
      // edge sits under the banner, so aim a fifth of the way up the view.
      if (const Camera* cam = Camera::main()) {
        float half = cam->orthographicSize();
        float bottom = cam->transform()->position().y - half;
        aim.y = std::clamp(bottom + 0.4f * half, lo.y, hi.y);
      }
    }
  }
  co_await bot.Tap(aim);
  co_await bot.Hold((e ? e->timeAnim : 0.3f) + 0.25f);
}

const StepVerb kOpen{"open", &CheckOpen, &RunOpen};

}  // namespace

const StepVerb& OpenStep() { return kOpen; }

}  // namespace hs
