#pragma once
// ScreenServices: the ad, reminder and pacing calls the game screens make,
// as replaceable hooks. The defaults are the ad facade and the reminder
// service; tests assign hooks to answer as they need.
#include <functional>
#include <string>

#include "game/ads/AdEvent.h"

namespace hs {

// Outcome codes of an ad request: the ad facade's own.
using ScreenAdResult = AdEvent;

struct ScreenServices {
  using Result = std::function<void(ScreenAdResult)>;

  std::function<bool()> videoRewardReady;
  std::function<bool()> interstitialReady;
  // (onResult, placement, item id)
  std::function<void(Result, const std::string&, const std::string&)> showVideoReward;
  // (onResult, placement, item id, userWanted)
  std::function<void(Result, const std::string&, const std::string&, bool)> showInterstitial;
  // Set the facade's isAdShowing and latestAdsIsReward flags.
  std::function<void(bool)> setAdShowing;
  std::function<void(bool)> setLatestAdsIsReward;
  // Reschedules the reminder notifications (at every level end).
  std::function<void()> setupLocalPush;

  // The hooks in use (every one set; a cleared hook falls back to its default).
  static ScreenServices& Get();
  // Back to the defaults (tests).
  static void Reset();

  // The calls the screens make.
  static bool VideoRewaredIsReady();
  static bool InterstitialIsReady();
  static void ShowVideoReward(Result onResult, const std::string& placement,
                              const std::string& item);
  static void ShowInterstitial(Result onResult, const std::string& placement,
                               const std::string& item, bool userWanted);
  static void AdShowing(bool v);
  static void LatestAdsIsReward(bool v);
  static void SetupLocalPush();

  static const char* Name(ScreenAdResult r);
};

}  // namespace hs
