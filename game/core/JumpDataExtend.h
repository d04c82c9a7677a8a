#pragma once
#include "engine/core/Math.h"
#include "game/core/JumpData3D.h"

namespace hs {

class JumpDataExtend {
 public:
  // Displacement from the start after t seconds: u t + g t^2 / 2 per axis.
  static Vec3 GetPositionAtTime(const JumpData3D& jumpData, float t);
};

}  // namespace hs
