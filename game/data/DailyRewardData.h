#pragma once
#include <cstdint>
#include <vector>

namespace hs {

// Brain points of each step of the seven-day reward cycle, by step. A hint
// costs 50 and an ad gives 75 by default: the first day is half a hint, the
// seventh two hints.
struct DailyRewardData {
  std::vector<int32_t> lstRewardBrainPoint{25, 30, 40, 50, 60, 75, 100};
};

}  // namespace hs
