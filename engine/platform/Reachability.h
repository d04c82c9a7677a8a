#pragma once
#include <optional>

namespace hs {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};

// Whether the device could reach a network: a non-loopback interface that is up
// and carries the default route. Sends nothing.
class Reachability {
 public:
  static NetworkReachability Current();
  // Forces an answer (--offline, tests); nullopt goes back to the real check.
  static void Force(std::optional<NetworkReachability> forced);
};

}  // namespace hs
