#pragma once

namespace hs {

// Where a panel is in its show / hide cycle. The numbers are stored in scene data.
enum class UIAnimStatus {
  IsHide = 0,
  IsAnimationShow = 1,
  IsAnimationHide = 2,
  IsShow = 3,
};

}  // namespace hs
