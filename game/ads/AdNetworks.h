#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/ads/AdNetworkAdapter.h"

namespace hs {

// The registry of ad networks the facade can route to. The game's own are
// added in one place (RegisterShippedAdNetworks, on first use); a test may add
// its own and remove it again.
class AdNetworks {
 public:
  // Refused (false, logged) when the name or the option is taken already.
  static bool Add(std::unique_ptr<AdNetworkAdapter> network);
  static bool Remove(const std::string& name);

  static AdNetworkAdapter* Find(const std::string& name);
  static AdNetworkAdapter* FindByOption(const std::string& option);
  // In the order they were added.
  static std::vector<AdNetworkAdapter*> All();
  // The command line's choices as the help and its errors say them: "a, b or c".
  static std::string OptionsText();
};

// The game's networks, one line each (ShippedAdNetworks.cpp).
void RegisterShippedAdNetworks();

}  // namespace hs
