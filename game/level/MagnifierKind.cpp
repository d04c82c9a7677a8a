// The MAGNIFIER kind: LevelMagnifier, a glass whose lens shows what the picture hides.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "game/level/DragDrop.h"
#include "game/level/LevelCheck.h"
#include "game/level/LevelKind.h"
#include "game/level/LevelMagnifier.h"
#include "game/level/StepVerb.h"

namespace hs {
namespace {

// Describes magnifier levels to the kind table: their component's fields, the checks of glass,
// lens and targets, the hint numbers and the bot's verb. MagnifierLevelKind hands these out as
// function pointers. The check and the hint numbers both walk the level's listTarget, which is a
// field of the Level base.
void RegisterMagnifierLevel(ComponentRegistry& r) {
  r.Add<LevelMagnifier>()
      .Base<Level>()
      .Field("glass", &LevelMagnifier::glass)
      .Field("magnifier", &LevelMagnifier::magnifier)
      .Field("targetLayer", &LevelMagnifier::targetLayer)
      .Field("interval", &LevelMagnifier::interval)
      .Field("currentInterval", &LevelMagnifier::currentInterval)
      .Field("magnifierScaleUp", &LevelMagnifier::magnifierScaleUp)
      .Field("magnifierScale", &LevelMagnifier::magnifierScale);
}

void CheckMagnifierLevel(const Level& level, LevelCheck& c) {
  // The cast is unchecked, so the level passed in must really be a LevelMagnifier.
  const auto& mag = static_cast<const LevelMagnifier&>(level);
  if (!mag.glass) c.Add("no glass");
  if (!mag.magnifier) c.Add("no magnifier");
  if (level.listTarget.empty()) c.Add("an empty listTarget");
  for (const MainItem& m : level.listTarget) {
    // The checks below go through the transform to its object, so an entry without one is reported
    // and skipped while the rest are still checked.
    if (!m.transform) {
      c.Add("a listTarget entry without a transform");
      continue;
    }
    GameObject* g = m.transform->gameObject();
    if (!g->GetComponent<Collider2D>()) c.Add(LevelCheck::Quoted(g) + " needs a collider", g);
    if (!mag.targetLayer.Contains(g->layer()))
      c.Add(LevelCheck::Quoted(g) + " is on layer " + std::to_string(g->layer()) +
                ", not in targetLayer",
            g);
    c.ExpectHiddenMarker(m.transform.get(), "listTarget");
  }
}

// A hint names the first target still to find, by its index.
std::vector<int> MagnifierHintNumbers(const Level& level) {
  // One number per target, in list order with duplicates kept: indexes 0, 1 and 2 give {0, 1, 2},
  // which call for hint texts ending in _1, _2 and _3.
  std::vector<int> n;
  for (const MainItem& m : level.listTarget) n.push_back(m.index);
  return n;
}

}  // namespace

const StepVerb& GlassStep();  // MagnifierSteps.cpp

// No marks function is needed, because the component name alone identifies the kind.
LevelKind MagnifierLevelKind() {
  return {.name = "MAGNIFIER",
          .type = LevelType::MAGNIFIER,
          .component = LevelMagnifier::kTypeName,
          .registerComponents = &RegisterMagnifierLevel,
          .check = &CheckMagnifierLevel,
          .hintNumbers = &MagnifierHintNumbers,
          .verbs = {&GlassStep()}};
}

}  // namespace hs
