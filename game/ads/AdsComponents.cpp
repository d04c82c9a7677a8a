/*
 * Describes the ad components to the scene-file registry by tying text names to member pointers.
 * The EnumNames specialisations supply the text for enum values, AdapterFields shares one field
 * list between the two network adapters, and RegisterAdsComponents adds the types with their
 * fields and methods. The strings are separate from the C++ names, so a renamed member can keep
 * its old string, while a changed string no longer matches content that uses the former one.
 */
#include "game/ads/AdsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ads/AdsDevKeys.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AltNetworkHelper.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/MediationHelper.h"
#include "game/ads/PopupTestVarriable.h"

namespace hs {

// Has to stand above RegisterAdsComponents: a specialisation must be declared before the first use
// that would instantiate the general template.
template <>
struct EnumNames<AdNetworkKind> {
  static constexpr bool kDefined = true;
  static const std::vector<std::pair<const char*, AdNetworkKind>>& List() {
    // Built on the first call and then shared; returning a reference to it is fine because a
    // function-local static lives until the program ends.
    static const std::vector<std::pair<const char*, AdNetworkKind>> l = {
        {"DIRECT_NETWORK", AdNetworkKind::DIRECT_NETWORK},
        {"ALT_NETWORK", AdNetworkKind::ALT_NETWORK},
        {"MEDIATION", AdNetworkKind::MEDIATION},
    };
    return l;
  }
};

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

// A template because AdsBase<T> is a different base class for each adapter, so there is no common
// type whose member pointers would fit both. An adapter passed here must have all twelve members.
template <class T>
void AdapterFields(TypeBuilder<T> b) {
  b.Field("sdkKey", &T::sdkKey)
      .Field("appIdANDROID", &T::appIdANDROID)
      .Field("interIdANDROID", &T::interIdANDROID)
      .Field("rewardIdANDROID", &T::rewardIdANDROID)
      .Field("bannerIdANDROID", &T::bannerIdANDROID)
      .Field("appIdIPHONE", &T::appIdIPHONE)
      .Field("interIdIPHONE", &T::interIdIPHONE)
      .Field("rewardIdIPHONE", &T::rewardIdIPHONE)
      .Field("bannerIdIPHONE", &T::bannerIdIPHONE)
      .Field("interCountMax", &T::interCountMax)
      .Field("rewardCountMax", &T::rewardCountMax)
      .Field("bannerCountMax", &T::bannerCountMax);
}

}  // namespace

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
  // The builder returned by Add is passed straight on, so the shared fields land on the entry of
  // the adapter just added.
  AdapterFields(r.Add<MediationHelper>());
  AdapterFields(r.Add<AltNetworkHelper>());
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
