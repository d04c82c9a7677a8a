#pragma once
#include <cstdint>

namespace hs {

// Listener band: every Early handler of a post runs before every Normal one,
// and those before every Late one.
enum class EventType : int32_t {
  Early = 0,
  Normal = 1,
  Late = 2,
};

}  // namespace hs
