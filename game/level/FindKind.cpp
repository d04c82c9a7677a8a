// The FIND kind: LevelFind, open and collect pieces of evidence.
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/Button2D.h"
#include "game/level/Evidence.h"
#include "game/level/LevelFind.h"
#include "game/level/LevelKind.h"

namespace hs {
namespace {

// Registers the level and the evidence component together, since a find level is made of both.
void RegisterFindLevel(ComponentRegistry& r) {
  r.Add<LevelFind>()
      .Base<Level>()
      .Field("listMainEvidence", &LevelFind::listMainEvidence)
      .Field("listSubEvidence", &LevelFind::listSubEvidence)
      .Field("listFindEvidence", &LevelFind::listFindEvidence);

  // spr, orderLayer, saveScale and savePos are not registered: Start fills them from the object,
  // overwriting whatever they held.
  r.Add<Evidence>()
      .Field("bgFade", &Evidence::bgFade)
      .Field("isShow", &Evidence::isShow)
      .Field("timeAnim", &Evidence::timeAnim)
      .Field("isDone", &Evidence::isDone)
      .Field("isAnimating", &Evidence::isAnimating)
      .Field("isPlaying", &Evidence::isPlaying)
      .Field("timeDisable", &Evidence::timeDisable)
      .Field("tempDisable", &Evidence::tempDisable)
      .Method("TouchEvidence", &Evidence::TouchEvidence)
      .Method("Show", &Evidence::Show)
      .Method("Hide", &Evidence::Hide);
}

}  // namespace

// Hands over the register function as a pointer, so calling this has no effect on the registry.
LevelKind FindLevelKind() {
  return {"FIND", LevelType::FIND, LevelFind::kTypeName, nullptr, &RegisterFindLevel};
}

}  // namespace hs
