#pragma once
#include <functional>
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
  static constexpr const char* kNetworkName = "MEDIATION";
  static constexpr const char* kNetworkOption = "mediation";
  // The facade hands the start over this long after its own Init.
  static constexpr float kStartDelay = 2;

  static void Init(bool debug);
  // Shows an interstitial or rewarded ad now when one is ready; otherwise
  // says NotAvailable and loads one.
  static void ShowNow(AdType format, AdCallback callback, const std::string& placement,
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
  // The network's side of one format.
  static bool NetworkReady(AdType format);
  // InterLoad and RewardLoad; InterOnReady and RewardOnReady.
  void LoadFormat(AdType format);
  void OnReadyFormat(AdType format);
  // Brings a network notification to the main thread, to this adapter if it
  // is still there.
  std::function<void(std::function<void(MediationHelper&)>)> ToAdapter();
  void OnSdkInitialized();
  Routine After(float seconds, void (MediationHelper::*step)());
  // Whether each format has subscribed to the network's notifications.
  bool interStarted_ = false;
  bool rewardStarted_ = false;
  static inline bool debug_ = false;
};

extern template class AdsBase<MediationHelper>;

}  // namespace hs
