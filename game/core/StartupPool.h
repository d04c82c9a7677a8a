#pragma once
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace hs {

// One pool an ObjectPool makes at start-up: `size` copies of `templateObject`.
struct StartupPool {
  int32_t size = 0;
  // Called `template` in scene data; that word is taken in C++.
  Ref<GameObject> templateObject;
};

}  // namespace hs
