/*
 * Runs delayed and repeating callbacks as coroutines on the singleton component, which also stops
 * them by handle.
 */
#include "game/core/TimerManager.h"

namespace hs {
namespace {
Routine DelayRoutine(float time, std::function<void()> callback, bool isRepeat) {
  // Ends the routine before its first wait; DelayCall has still gone through StartRoutine and
  // returns its handle.
  if (time < 0) co_return;
  // A zero delay still lets the current frame finish first.
  if (time == 0) co_await EndOfFrame();
  do {
    co_await WaitRealSeconds(time);
    if (callback) callback();
  } while (isRepeat);
}
}  // namespace

RoutineHandle TimerManager::DelayCall(float time, std::function<void()> callback, bool isRepeat) {
  TimerManager* m = Instance();
  if (!m) return {};
  return m->StartRoutine(DelayRoutine(time, std::move(callback), isRepeat));
}

void TimerManager::StopDelayCall(const RoutineHandle& handle) {
  if (!handle) return;
  if (TimerManager* m = InstanceIfAny()) m->StopRoutine(handle);
}

}  // namespace hs
