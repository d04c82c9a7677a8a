// The DRAG kind: LevelDrag, move an item to (or away from) a target.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/level/LevelCheck.h"
#include "game/level/LevelDrag.h"
#include "game/level/LevelKind.h"
#include "game/level/StepVerb.h"

namespace hs {
namespace {

// CheckDragLevel and DragLevelKind below rely on the same field set, so a field renamed in
// LevelDrag has to be changed here as well.
void RegisterDragLevel(ComponentRegistry& r) {
  // A record rather than a component: DragInterationInfo has no HS_COMPONENT and sits by value
  // inside LevelDrag's InteractionInfo.
  r.Record<DragInterationInfo>("DragInterationInfo")
      .Field("anims", &DragInterationInfo::anims)
      .Field("target", &DragInterationInfo::target);

  r.Add<LevelDrag>()
      .Base<Level>()
      .Field("mainDrag", &LevelDrag::mainDrag)
      .Field("subDrags", &LevelDrag::subDrags)
      .Field("InteractionInfo", &LevelDrag::InteractionInfo)
      .Field("distance", &LevelDrag::distance)
      .Field("isNear", &LevelDrag::isNear)
      .Field("restrictDirection", &LevelDrag::restrictDirection)
      .Field("mouseUpDrag", &LevelDrag::mouseUpDrag)
      .Field("isChangePosition", &LevelDrag::isChangePosition)
      .Field("targetChange", &LevelDrag::targetChange)
      .Field("interval", &LevelDrag::interval)
      .Field("currentInterval", &LevelDrag::currentInterval)
      .Field("isAnimPlaying", &LevelDrag::isAnimPlaying)
      .Method("CheckDrag", &LevelDrag::CheckDrag);
}

// The cast is unchecked, so the level passed in must be a LevelDrag; DragLevelKind pairs this
// check with that component. Findings add up, so one run can report both a missing item and a
// missing target.
void CheckDragLevel(const Level& level, LevelCheck& c) {
  const auto& drag = static_cast<const LevelDrag&>(level);
  if (!drag.mainDrag) c.Add("no mainDrag");
  if (!drag.InteractionInfo.target) c.Add("no InteractionInfo.target");
  // A null entry is legal here, since it closes a group of animations, so a.get() can hand
  // ExpectClip a null pointer.
  for (const auto& a : drag.InteractionInfo.anims)
    c.ExpectClip(a.get(), "2", "InteractionInfo.anims");
  if (drag.mainDrag) c.ExpectHiddenMarker(drag.mainDrag->transform(), "mainDrag");
}

}  // namespace

const StepVerb& DragStep();  // DragSteps.cpp

LevelKind DragLevelKind() {
  // The verb is kept by address, which stays valid because DragStep returns a constant that lives
  // for the whole program.
  return {.name = "DRAG",
          .type = LevelType::DRAG,
          .component = LevelDrag::kTypeName,
          .registerComponents = &RegisterDragLevel,
          .check = &CheckDragLevel,
          .verbs = {&DragStep()}};
}

}  // namespace hs
