#pragma once
#include "engine/core/Component.h"

namespace hs {

// Clips what is drawn under its object to its rectangle, and lets presses
// through only inside it (scroll view ports use one).
class RectMask2D final : public Component {
  HS_COMPONENT(RectMask2D)
};

}  // namespace hs
