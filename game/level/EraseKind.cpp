// The ERASE kind: LevelErase, scratch covering layers away.
#include "engine/assets/ComponentRegistry.h"
#include "engine/scratch/ScratchSurface.h"
#include "game/level/LevelErase.h"
#include "game/level/LevelKind.h"

namespace hs {
namespace {

// Names LevelErase's own fields for the registry, with Level given as the base type. A member left
// out of this list is not registered by it.
void RegisterEraseLevel(ComponentRegistry& r) {
  r.Add<LevelErase>()
      .Base<Level>()
      .Field("mainEraseList", &LevelErase::mainEraseList)
      .Field("subEraseList", &LevelErase::subEraseList)
      .Field("eraser", &LevelErase::eraser)
      .Field("displayErase", &LevelErase::displayErase)
      .Field("percentpass", &LevelErase::percentpass)
      .Field("virtualKeyPosition", &LevelErase::virtualKeyPosition)
      .Field("interpolationFramesCount", &LevelErase::interpolationFramesCount)
      .Field("elapsedFrames", &LevelErase::elapsedFrames)
      .Field("DefaultZ", &LevelErase::DefaultZ);
}

}  // namespace

// Only returns the description; RegisterEraseLevel is passed as a pointer and does its work when
// called.
LevelKind EraseLevelKind() {
  return {"ERASE", LevelType::ERASE, LevelErase::kTypeName, nullptr, &RegisterEraseLevel};
}

}  // namespace hs
