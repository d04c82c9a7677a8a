#pragma once
// WinLoseAnim: one entry of LevelCreativeOne's optionAnimWin / optionAnimLose.
// Piece fields: anim (SkeletonAnimation), animName (string, played looping),
// isShow (bool: played; in variant 1 also visible during the result), delay (seconds).
#include <string>

#include "engine/core/Object.h"

namespace hs {

class SkeletonAnimation;

struct WinLoseAnim {
  Ref<SkeletonAnimation> anim;
  std::string animName;
  bool isShow = false;
  float delay = 0;
};

}  // namespace hs
