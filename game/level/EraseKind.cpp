// The ERASE kind: LevelErase, scratch covering layers away.
#include "engine/assets/ComponentRegistry.h"
#include "engine/scratch/ScratchSurface.h"
#include "game/level/LevelCheck.h"
#include "game/level/LevelErase.h"
#include "game/level/LevelKind.h"
#include "game/level/StepVerb.h"

namespace hs {
namespace {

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

// Needs a LevelErase, as the cast is not verified at run time. An empty list is reported, and the
// loop below then simply has nothing to visit.
void CheckEraseLevel(const Level& level, LevelCheck& c) {
  const auto& erase = static_cast<const LevelErase&>(level);
  if (erase.mainEraseList.empty()) c.Add("an empty mainEraseList");
  // A null entry is reported without ending the loop, so the layers after it are still examined.
  // The marker test needs a real transform, hence its own guard.
  for (const auto& s : erase.mainEraseList) {
    if (!s) c.Add("an empty mainEraseList entry");
    if (s) c.ExpectHiddenMarker(s->transform(), "mainEraseList");
  }
}

// A hint names the first covering layer still to scratch away.
std::vector<int> EraseHintNumbers(const Level& level) {
  // Numbers are zero-based positions in mainEraseList: three layers give 0, 1, 2, and no layers
  // give an empty result. Null entries are counted too, which keeps each number equal to its list
  // index.
  std::vector<int> n;
  for (size_t i = 0; i < static_cast<const LevelErase&>(level).mainEraseList.size(); ++i)
    n.push_back(static_cast<int>(i));
  return n;
}

}  // namespace

const StepVerb& ScratchStep();  // EraseSteps.cpp

// Designated initializers must follow the order in which LevelKind declares its members, so a new
// entry cannot go just anywhere.
LevelKind EraseLevelKind() {
  return {.name = "ERASE",
          .type = LevelType::ERASE,
          .component = LevelErase::kTypeName,
          .registerComponents = &RegisterEraseLevel,
          .check = &CheckEraseLevel,
          .hintNumbers = &EraseHintNumbers,
          .verbs = {&ScratchStep()}};
}

}  // namespace hs
