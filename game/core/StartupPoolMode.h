#pragma once
#include <cstdint>

namespace hs {

// When an ObjectPool makes its start-up pools.
enum class StartupPoolMode : int32_t {
  OnCreate = 0,      // when the component is created
  OnFirstFrame = 1,  // before its first frame
  CallManually = 2,  // only through CreateStartupPools
};

}  // namespace hs
