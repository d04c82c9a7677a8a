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
  static constexpr const char* kNetworkName = "ALT_NETWORK";
  static constexpr const char* kNetworkOption = "alt";
  static constexpr float kStartDelay = 0;

  static void Init(bool debug);
  // Hides AdsBase::Show: developer mode answers at once.
  static void Show(AdType format, AdCallback callback, const std::string& placement,
                   const std::string& item, float wait);
  static void ShowNow(AdType format, AdCallback callback, const std::string& placement,
                      const std::string& item);
  // Nothing loads: the eight loaders and readiness hooks stay the base's
  // (they do nothing).
};

extern template class AdsBase<AltNetworkHelper>;

}  // namespace hs
