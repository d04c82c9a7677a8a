#pragma once
#include <string>

#include "game/ads/AdsBase.h"

namespace hs {

// The placeholder for a second ad network: nothing ever loads, so every
// request fails after the full wait. In developer mode (the desktop editor)
// every request succeeds at once instead, so the game's reward paths can be
// tried without ads.
class AltNetworkHelper : public AdsBase<AltNetworkHelper> {
  HS_COMPONENT(AltNetworkHelper)

 public:
  static constexpr const char* kSettingsBlock = "alt";

  static void Init(bool debug);
  static void ShowInterstitial(AdCallback callback, const std::string& placement,
                               const std::string& item, float wait);
  static void ShowInterstitialDoNotWait(AdCallback callback, const std::string& placement,
                                        const std::string& item);
  static void ShowRewarded(AdCallback callback, const std::string& placement,
                           const std::string& item, float wait);
  static void ShowRewardedDoNotWait(AdCallback callback, const std::string& placement,
                                    const std::string& item);

  void RewardInit() override {}
  void RewardLoad() override {}
  void RewardOnReady() override {}
  void InterInit() override {}
  void InterLoad() override {}
  void InterOnReady() override {}
  void InitBanner() override {}
  void LoadBanner() override {}

 private:
  static void Show(WaitToShow wait, AdCallback callback, const std::string& placement,
                   const std::string& item, float seconds);
};

extern template class AdsBase<AltNetworkHelper>;

}  // namespace hs
