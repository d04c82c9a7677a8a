/*
 * Tells the component registry how scene files fill the ad components: which keys reach which
 * members, and which methods go by name. Network names are checked against AdNetworks while a
 * scene loads, and the adapters' own components are registered by walking that same list. A
 * network must therefore be added before RegisterAdsComponents runs, or its component stays
 * unregistered.
 */
#include "game/ads/AdsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ads/AdNetworks.h"
#include "game/ads/AdsDevKeys.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/PopupTestVarriable.h"

namespace hs {

// Gives the scene words for bannerPos. The specialisation has to stand before the registration
// below, which is where the compiler first needs it.
template <>
struct EnumNames<BannerPos> {
  static constexpr bool kDefined = true;
  static const std::vector<std::pair<const char*, BannerPos>>& List() {
    static const std::vector<std::pair<const char*, BannerPos>> l = {
        {"NONE", BannerPos::NONE}, {"TOP", BannerPos::TOP}, {"BOTTOM", BannerPos::BOTTOM}};
    return l;
  }
};

namespace {

// A network's name as the registry knows it; a name it does not know fails the
// load, as a wrong enum name did.
auto NetworkName(std::string AdsManager::*field) {
  // Builds the handler for one string member, so both network keys share the same checks. The
  // member pointer is captured by value because the handler outlives this call.
  return [field](AdsManager& m, const Value& v, const FieldContext& ctx) -> bool {
    if (!v.IsString()) return ctx.TypeError("an ad network's name", v);
    // Looked up when the value is read, so it sees the networks registered by then.
    if (!AdNetworks::Find(v.AsString())) {
      std::string names;
      for (AdNetworkAdapter* n : AdNetworks::All())
        names += (names.empty() ? "" : ", ") + n->Name();
      // The message lists the valid names: with A and B registered it ends in "(one of A, B)".
      ctx.Error("unknown ad network \"" + v.AsString() + "\" (one of " + names + ")");
      return false;
    }
    // Written only after both checks, so a rejected value leaves the member's default in place.
    m.*field = v.AsString();
    return true;
  };
}

}  // namespace

void RegisterAdsComponents(ComponentRegistry& r) {
  r.Add<AdsManager>()
      .Custom("adNetWork", NetworkName(&AdsManager::adNetWork))
      .Custom("devAdNetWork", NetworkName(&AdsManager::devAdNetWork))
      .Field("initAtStart", &AdsManager::initAtStart)
      .Field("useBanner", &AdsManager::useBanner)
      .Field("interstitialButton", &AdsManager::interstitialButton)
      .Field("videoRewarded", &AdsManager::videoRewarded)
      .Field("bannerHeight", &AdsManager::bannerHeight)
      .Field("bannerPos", &AdsManager::bannerPos)
      .Field("bannerBackground", &AdsManager::bannerBackground)
      .Field("bannerParent", &AdsManager::bannerParent);
  // Each network's adapter component, as the network registers it.
  for (AdNetworkAdapter* network : AdNetworks::All()) network->RegisterComponent(r);
  r.Add<AppOpenAdManager>()
      .Field("adUnitIdAndroid", &AppOpenAdManager::adUnitIdAndroid)
      .Field("adUnitIdIos", &AppOpenAdManager::adUnitIdIos);
  r.Add<PopupTestVarriable>()
      .Field("maxDelay", &PopupTestVarriable::maxDelay)
      .Field("bannerDelay", &PopupTestVarriable::bannerDelay)
      .Field("interDelay", &PopupTestVarriable::interDelay)
      .Field("rewardDelay", &PopupTestVarriable::rewardDelay)
      .Method("SaveVarriable", &PopupTestVarriable::SaveVarriable)
      .Method("GetVarriable", &PopupTestVarriable::GetVarriable);
  r.Add<AdsDevKeys>().Method("TogglePanel", &AdsDevKeys::TogglePanel);
}

}  // namespace hs
