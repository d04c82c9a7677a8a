// Reachability on the page: the browser's own answer (navigator.onLine),
// which follows the device's network as the desktop's route check does.
#include <emscripten.h>

#include "engine/platform/Reachability.h"

namespace hs {
namespace {
std::optional<NetworkReachability> gForced;
}  // namespace

void Reachability::Force(std::optional<NetworkReachability> forced) { gForced = forced; }

NetworkReachability Reachability::Current() {
  if (gForced) return *gForced;
  int online =
      EM_ASM_INT({ return (typeof navigator == = 'undefined' || navigator.onLine) ? 1 : 0; });
  return online ? NetworkReachability::ReachableViaLocalAreaNetwork
                : NetworkReachability::NotReachable;
}

}  // namespace hs
