// The DRAG kind: LevelDrag, move an item to (or away from) a target.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/level/LevelDrag.h"
#include "game/level/LevelKind.h"

namespace hs {
namespace {

// The strings are the names the registry knows these members by, so renaming a member in C++ does
// not change them. The target and animation record is registered alongside the level because
// InteractionInfo is made of it.
void RegisterDragLevel(ComponentRegistry& r) {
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

}  // namespace

// Describes the kind without registering anything: the register function is handed over as a
// pointer for the caller to run. The type name comes from LevelDrag itself.
LevelKind DragLevelKind() {
  return {"DRAG", LevelType::DRAG, LevelDrag::kTypeName, nullptr, &RegisterDragLevel};
}

}  // namespace hs
