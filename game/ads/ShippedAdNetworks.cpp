// The game's ad networks, one line each. A new network brings its own files
// (an AdsBase adapter, or any AdNetworkAdapter), its block in
// content/settings.json ("ads"), and one line here.
#include <memory>

#include "game/ads/AdNetworks.h"
#include "game/ads/AdsBaseNetwork.h"
#include "game/ads/AltNetworkHelper.h"
#include "game/ads/DirectNetwork.h"
#include "game/ads/MediationHelper.h"

namespace hs {

void RegisterShippedAdNetworks() {
  AdNetworks::Add(std::make_unique<AdsBaseNetwork<MediationHelper>>());
  AdNetworks::Add(std::make_unique<AdsBaseNetwork<AltNetworkHelper>>());
  AdNetworks::Add(std::make_unique<DirectNetwork>());
}

}  // namespace hs
