#pragma once
#include <cstdint>

namespace hs {

// Tunable numbers. The scene may set other values; the remote configuration
// overwrites some of them at start-up.
class GameConfig {
 public:
  static constexpr const char* kRecordType = "GameConfig";

  int32_t timePlayToShowAds = 20;  // seconds between full-screen ads
  bool isShowRate = false;
  int32_t levelPlayToShowAds = 5;
  int32_t showRateLevel = 3;
  int32_t brainPointAds = 75;
  int32_t brainPointHint = 50;
  int32_t levelStartCheck = 10;
  int32_t levelCountdown = 3;
  bool isShowAOA = true;
  bool isUseBrainPoint = true;

  template <class IO, class Self>
  static void Fields(IO& io, Self& s) {
    io("timePlayToShowAds", s.timePlayToShowAds);
    io("isShowRate", s.isShowRate);
    io("levelPlayToShowAds", s.levelPlayToShowAds);
    io("showRateLevel", s.showRateLevel);
    io("brainPointAds", s.brainPointAds);
    io("brainPointHint", s.brainPointHint);
    io("levelStartCheck", s.levelStartCheck);
    io("levelCountdown", s.levelCountdown);
    io("isShowAOA", s.isShowAOA);
    io("isUseBrainPoint", s.isUseBrainPoint);
  }
};

}  // namespace hs
