/*
 * Reduces the platform's reachability state to a yes or no, and logs either answer as a warning.
 */
#include "game/core/Util.h"

#include "engine/core/Log.h"
#include "engine/platform/Reachability.h"

namespace hs {

bool Util::InternetConnection() {
  if (Reachability::Current() != NetworkReachability::NotReachable) {
    Log::Warning("Have internet connection");
    return true;
  }
  Log::Warning("No internet connection");
  return false;
}

}  // namespace hs
