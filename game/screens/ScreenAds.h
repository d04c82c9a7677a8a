#pragma once
// The ad request the screens share: a rewarded video when one is ready, else
// an interstitial in its place (userWanted), else nothing; the answer handled
// the same way everywhere (the facade's flags, the internet popup when the
// device is offline, analytics and attribution).
#include <functional>
#include <string>

#include "game/screens/ScreenServices.h"

namespace hs {

struct ScreenAds {
  // False when no ad was ready (nothing was asked). `onSuccess` runs once the
  // reward is earned (or the interstitial shown in its place was displayed);
  // `after` runs after every answer, last.
  static bool RequestReward(const std::string& placement, const std::string& item,
                            std::function<void()> onSuccess, std::function<void()> after = {});
  // One answer: `rewarded` tells which event pair to log.
  static void HandleResult(ScreenAdResult result, bool rewarded, const std::string& placement,
                           const std::function<void()>& onSuccess);
  // The end-of-level interstitial ("level_" + level).
  static void ShowInterFinish(const std::string& placement, const std::string& item);
  // Logs "ads_reward" / "ads_inter" with "_success" / "_fail" and the placement.
  static void LogAd(bool rewarded, bool success, const std::string& placement);
};

}  // namespace hs
