#pragma once
#include <cstdint>

#include "game/data/SaveData.h"

namespace hs {

// One level of the stage catalog; also carries the player's progress on it.
class StageData : public SaveData {
 public:
  static constexpr const char* kRecordType = "StageData";
  using SaveData::SaveData;
  StageData() = default;

  int32_t level = 0;  // shown to the player, from 1; saved progress is matched by it
  float percentPass = 0;
  int32_t failCount = 0;
  int32_t winCount = 0;

  template <class IO, class Self>
  static void Fields(IO& io, Self& s) {
    SaveData::Fields(io, s);
    io("level", s.level);
    io("percentPass", s.percentPass);
    io("failCount", s.failCount);
    io("winCount", s.winCount);
  }
};

}  // namespace hs
