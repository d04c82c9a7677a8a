#pragma once

namespace hs {

class ComponentRegistry;

// Registers the ad facade, the network adapters, the app-open ad manager, the
// ad timing test panel and the developer keys for scene files.
void RegisterAdsComponents(ComponentRegistry& r);

}  // namespace hs
