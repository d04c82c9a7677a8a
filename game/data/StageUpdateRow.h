#pragma once
#include <cstdint>
#include <string>

namespace hs {

// One imported row for StagesAsset::UpdateData.
struct StageUpdateRow {
  int32_t index = 0;
  std::string level;
};

}  // namespace hs
