#pragma once
#include <functional>
#include <string>

#include "game/ads/AdEvent.h"

namespace hs {

class Component;
class ComponentRegistry;

// What the ad facade and the test panel need of one ad network: its names, its
// start, and per format (interstitial, rewarded) whether an ad is ready, a
// load and a show. Each network's files provide one (AdsBaseNetwork<T> for an
// AdsBase adapter) and add it to AdNetworks with one line.
class AdNetworkAdapter {
 public:
  using AdCallback = std::function<void(AdEvent)>;

  virtual ~AdNetworkAdapter() = default;

  // The scene's name for it (AdsManager's "adNetWork": "MEDIATION") and the
  // command line's (--ads-network mediation).
  virtual std::string Name() const = 0;
  virtual std::string Option() const = 0;
  // False for a network the game has no integration of: the facade logs an
  // error where it would start it or show a rewarded ad, and serves nothing.
  virtual bool Implemented() const { return true; }
  // Seconds the facade waits after its Init before handing the start over.
  virtual float StartDelay() const { return 0; }

  virtual void Init(bool debug) = 0;
  // The adapter's ready flag for the format (it may lag behind the network).
  virtual bool IsReady(AdType format) const = 0;
  virtual void Load(AdType format) = 0;
  // Waits up to `wait` seconds for the format to be ready, then shows it or
  // says why not through `callback`.
  virtual void Show(AdType format, AdCallback callback, const std::string& placement,
                    const std::string& item, float wait) = 0;

  // The adapter's component type, for scene files; none by default.
  virtual void RegisterComponent(ComponentRegistry&) const {}
  // Before the facade starts it: makes the adapter's component beside the
  // facade when the scene holds none, so a network needs no scene object.
  virtual void ProvideComponent(Component& facade) { (void)facade; }
};

}  // namespace hs
