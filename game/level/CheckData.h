#pragma once
#include "engine/core/Object.h"

namespace hs {

class LineRenderer;

// What a drawn line reports with its pass: the line and what it touched.
struct CheckData {
  Ref<LineRenderer> lineRenderer;
  bool touchHint = false;
  bool touchWall = false;
};

}  // namespace hs
