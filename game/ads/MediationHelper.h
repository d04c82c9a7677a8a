#pragma once
#include <string>

#include "game/ads/AdsBase.h"

namespace hs {

// The adapter to the ad mediation network (the local house-ad network on the
// desktop): the only one that shows ads. The facade calls its static
// operations; the network's notifications come back through its handlers.
class MediationHelper : public AdsBase<MediationHelper> {
  HS_COMPONENT(MediationHelper)

 public:
  static constexpr const char* kSettingsBlock = "mediation";

  static void Init(bool debug);
  static void ShowInterstitial(AdCallback callback, const std::string& placement,
                               const std::string& item, float wait);
  static void ShowInterstitialDoNotWait(AdCallback callback, const std::string& placement,
                                        const std::string& item);
  static void ShowRewarded(AdCallback callback, const std::string& placement,
                           const std::string& item, float wait);
  static void ShowRewardedDoNotWait(AdCallback callback, const std::string& placement,
                                    const std::string& item);

  void RewardInit() override;
  void RewardLoad() override;
  void RewardOnReady() override;
  void InterInit() override;
  void InterLoad() override;
  void InterOnReady() override;
  void InitBanner() override;
  void LoadBanner() override;

  static void ResetStatics();

 private:
  // Shows an interstitial or rewarded ad now when one is ready; otherwise
  // says NotAvailable and loads one.
  static void ShowNow(AdType type, AdCallback callback, const std::string& placement,
                      const std::string& item);
  void OnSdkInitialized();
  Routine After(float seconds, void (MediationHelper::*step)());
  // Whether each format has subscribed to the network's notifications.
  bool interStarted_ = false;
  bool rewardStarted_ = false;
  static inline bool debug_ = false;
};

extern template class AdsBase<MediationHelper>;

}  // namespace hs
