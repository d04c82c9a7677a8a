#pragma once
// ScreenServices: the ad, reminder and pacing calls the game screens make,
// as replaceable hooks. The defaults answer as a device without an ad network
// does (nothing ready; a request answers NotInternet when offline and
// NotAvailable otherwise) and keep the two ad flags here; the ad facade and
// the reminders plug in by assigning the hooks at start-up.
#include <functional>
#include <string>

namespace hs {

// Outcome codes of an ad request (the ad facade's values).
enum class ScreenAdResult : int {
  Fail = -1,
  Load = 0,
  Offer = 1,
  Show = 2,
  Success = 3,
  Click = 4,
  Close = 5,
  Cancel = 6,
  NotInternet = 7,
  NotAvailable = 8,
  NotTimeToShow = 9,
};

struct ScreenServices {
  using Result = std::function<void(ScreenAdResult)>;

  std::function<bool()> videoRewardReady;
  std::function<bool()> interstitialReady;
  // (onResult, placement, item id)
  std::function<void(Result, const std::string&, const std::string&)> showVideoReward;
  // (onResult, placement, item id, userWanted)
  std::function<void(Result, const std::string&, const std::string&, bool)> showInterstitial;
  // The facade's isAdShowing and latestAdsIsReward flags.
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
  // The flags as the defaults keep them.
  static bool isAdShowing;
  static bool latestAdsIsReward;

  static const char* Name(ScreenAdResult r);
};

}  // namespace hs
