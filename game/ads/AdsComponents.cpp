#include "game/ads/AdsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ads/AdNetworks.h"
#include "game/ads/AdsDevKeys.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/PopupTestVarriable.h"

namespace hs {

template <>
struct EnumNames<BannerPos> {
  static constexpr bool kDefined = true;
  static const std::vector<std::pair<const char*, BannerPos>>& List() {
    static const std::vector<std::pair<const char*, BannerPos>> l = {
        {"NONE", BannerPos::NONE}, {"TOP", BannerPos::TOP}, {"BOTTOM", BannerPos::BOTTOM}};
    return l;
  }
};

void RegisterAdsComponents(ComponentRegistry& r) {
  r.Add<AdsManager>()
      .Field("adNetWork", &AdsManager::adNetWork)
      .Field("devAdNetWork", &AdsManager::devAdNetWork)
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
