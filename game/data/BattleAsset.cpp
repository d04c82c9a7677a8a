/*
 * Finds the two neighbouring milestones around a stage index; without an argument it takes
 * DataManager's current stage, or 0 if there is none.
 */
#include "game/data/BattleAsset.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"

namespace hs {

ProgressData BattleAsset::getProgressData() {
  int32_t c = 0;
  if (auto* dm = DataManager::InstanceIfAny())
    if (auto stage = dm->CurrentStage()) c = stage->index;
  return getProgressData(c);
}

ProgressData BattleAsset::getProgressData(int32_t c) {
  ProgressData out;
  out.current = c;
  if (BattleLevel.empty()) {
    Log::Error("BattleAsset: BattleLevel is empty; no milestone to measure against");
    return out;
  }
  std::sort(BattleLevel.begin(), BattleLevel.end());
  size_t p = 0;
  for (size_t i = 0; i < BattleLevel.size(); ++i)
    if (BattleLevel[i] > c) {
      p = i;
      break;
    }
  // Levels 5, 10, 20 with c = 7 give p = 1, so start 5 and end 9.
  out.end = BattleLevel[p] - 1;
  out.start = p > 0 ? BattleLevel[p - 1] : 0;
  return out;
}

}  // namespace hs
