#pragma once
#include "engine/core/Math.h"

namespace hs {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger on the screen this frame. Positions are pixels, origin bottom left.
struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;  // since the last frame
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

}  // namespace hs
