#pragma once
// MainItem: one hint target of a level (a record inside a level's "listTarget").
// Piece fields: transform (reference path), index (integer). isHintChosen and
// isFinish are kept by the level while it runs.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace hs {

struct MainItem {
  Ref<Transform> transform;   // the target object
  int32_t index = 0;          // hint text number and tray slot
  bool isHintChosen = false;  // a hint points at it now
  bool isFinish = false;      // reached
};

}  // namespace hs
