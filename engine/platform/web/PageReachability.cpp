// Reachability on the page: the browser's own answer (navigator.onLine),
// which follows the device's network as the desktop's route check does.
#include "engine/platform/Reachability.h"

extern "C" int hs_web_online();  // engine/platform/web/library.js

namespace hs {
namespace {
std::optional<NetworkReachability> gForced;
}  // namespace

void Reachability::Force(std::optional<NetworkReachability> forced) { gForced = forced; }

NetworkReachability Reachability::Current() {
  if (gForced) return *gForced;
  return hs_web_online() ? NetworkReachability::ReachableViaLocalAreaNetwork
                         : NetworkReachability::NotReachable;
}

}  // namespace hs
