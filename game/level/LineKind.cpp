// The LINE kind: a plain Level whose root carries a LineRule; the game's
// ShapeDetect judges each stroke drawn on it.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/level/Level.h"
#include "game/level/LevelCheck.h"
#include "game/level/LevelKind.h"
#include "game/level/LineRule.h"
#include "game/level/ShapeDetect.h"
#include "game/level/StepVerb.h"

namespace hs {
namespace {

// Describes line-drawing levels to the kind table: which components to register, how to recognise
// such a level, what to check in its piece and which verb the bot plays it with. LineLevelKind
// bundles these functions as pointers in one LevelKind. The component it names is plain Level, so
// CarriesLineRule tells these levels from the other plain ones.
void RegisterLineLevel(ComponentRegistry& r) {
  r.Add<LineRule>()
      .Field("requireHint", &LineRule::requireHint)
      .Field("forbidWall", &LineRule::forbidWall)
      .Field("minLength", &LineRule::minLength)
      .Field("maxLength", &LineRule::maxLength)
      .Field("start", &LineRule::start)
      .Field("end", &LineRule::end)
      .Field("nearRadius", &LineRule::nearRadius)
      .Field("bothWays", &LineRule::bothWays)
      .Field("runner", &LineRule::runner)
      .Field("runTime", &LineRule::runTime)
      .Field("wrongAction", &LineRule::wrongAction);

  r.Add<ShapeDetect>()
      .Field("lineTemplate", &ShapeDetect::lineTemplate)
      .Field("pencil", &ShapeDetect::pencil)
      .Field("DefaultZ", &ShapeDetect::DefaultZ)
      .Field("canDraw", &ShapeDetect::canDraw)
      .Field("interpolationFramesCount", &ShapeDetect::interpolationFramesCount);
}

bool CarriesLineRule(const Level& level) { return level.GetComponent<LineRule>() != nullptr; }

// The rule is used without a null test, so call this only for a level that CarriesLineRule
// accepts.
void CheckLineLevel(const Level& level, LevelCheck& c) {
  const LineRule* rule = level.GetComponent<LineRule>();
  bool hint = false, wall = false;
  // A tag counts only on an object that also has a Collider2D. With LineRule's defaults the piece
  // needs both a Hint and a Wall collider; with forbidWall false, a missing Wall is not reported.
  for (GameObject* g : c.objects()) {
    if (!g->GetComponent<Collider2D>()) continue;
    hint = hint || g->CompareTag("Hint");
    wall = wall || g->CompareTag("Wall");
  }
  if (rule->requireHint && !hint) c.Add("the line must reach a collider tagged Hint");
  if (rule->forbidWall && !wall) c.Add("nothing tagged Wall to avoid");
  c.ExpectHintArt(level);
}

}  // namespace

const StepVerb& DrawStep();  // LineSteps.cpp

// LevelType has no value for lines, so type stays NORMAL.
LevelKind LineLevelKind() {
  return {.name = "LINE",
          .type = LevelType::NORMAL,
          .component = Level::kTypeName,
          .marks = &CarriesLineRule,
          .registerComponents = &RegisterLineLevel,
          .check = &CheckLineLevel,
          .verbs = {&DrawStep()}};
}

}  // namespace hs
