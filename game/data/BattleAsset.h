#pragma once
#include <cstdint>
#include <vector>

#include "game/data/ProgressData.h"

namespace hs {

// Stage indexes at which a milestone is reached.
class BattleAsset {
 public:
  static constexpr const char* kRecordType = "BattleAsset";

  std::vector<int32_t> BattleLevel;

  // The milestone stretch holding the current stage (DataManager's).
  ProgressData getProgressData();
  // The same for the stage at `currentIndex`. Sorts BattleLevel.
  ProgressData getProgressData(int32_t currentIndex);

  template <class IO, class Self>
  static void Fields(IO& io, Self& s) {
    io("BattleLevel", s.BattleLevel);
  }
};

}  // namespace hs
