#pragma once
#include <functional>

#include "engine/core/Routine.h"
#include "game/core/LazySingleton.h"

namespace hs {

// Calls back once after a delay, or again and again at an interval, on the
// main thread and on real time (a paused or slowed game clock does not stretch
// the wait). Each call is a routine on the TimerManager, so all of them end
// when it is destroyed.
class TimerManager : public LazySingleton<TimerManager> {
  HS_COMPONENT_FRESH(TimerManager)

 public:
  // time < 0 never calls; time = 0 calls in the next frame (every frame when
  // repeating). Returns the routine's handle for StopDelayCall.
  static RoutineHandle DelayCall(float time, std::function<void()> callback, bool isRepeat = false);
  static void StopDelayCall(const RoutineHandle& handle);
};

}  // namespace hs
