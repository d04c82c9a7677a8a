#pragma once

namespace hs {

// A ballistic jump on one axis: constant gravity and the take-off speed.
struct JumpData {
  float gravity = 0;
  float initialVelocity = 0;
  JumpData() = default;
  JumpData(float g, float u) : gravity(g), initialVelocity(u) {}
};

}  // namespace hs
