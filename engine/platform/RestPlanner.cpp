/*
 * Lets the loop sleep, until nextDue or kPoll at most, once kLinger has passed without activity.
 */
#include "engine/platform/RestPlanner.h"

#include <algorithm>

namespace hs {

double RestPlanner::After(const Frame& f) {
  if (f.drew) lastDrawn_ = f.now;
  if (f.drew || f.input || f.held) lastBusy_ = f.now;
  if (f.now - lastBusy_ < kLinger) return 0;
  return std::clamp(f.nextDue, 0.0, kPoll);
}

}  // namespace hs
