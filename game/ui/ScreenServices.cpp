/*
 * Routes the screens' ad and reminder calls through one shared set of hooks. Each static call
 * looks up its hook in Get() and uses the matching one from Defaults() when it has been cleared,
 * so a caller need not check for an empty hook. The two ad flags live outside that set and are
 * written by the default setters, so a replaced setter leaves them untouched unless it writes them
 * itself.
 */
#include "game/ui/ScreenServices.h"

#include "engine/core/Log.h"
#include "game/core/Util.h"

namespace hs {

bool ScreenServices::isAdShowing = false;
bool ScreenServices::latestAdsIsReward = false;

namespace {
ScreenAdResult Unavailable() {
  return Util::InternetConnection() ? ScreenAdResult::NotAvailable : ScreenAdResult::NotInternet;
}

ScreenServices Defaults() {
  ScreenServices s;
  s.videoRewardReady = [] { return false; };
  s.interstitialReady = [] { return false; };
  // Answers through the callback before the call returns, so a caller must be ready for its result
  // at once.
  s.showVideoReward = [](ScreenServices::Result cb, const std::string&, const std::string&) {
    if (cb) cb(Unavailable());
  };
  s.showInterstitial = [](ScreenServices::Result cb, const std::string&, const std::string&, bool) {
    if (cb) cb(ScreenAdResult::NotAvailable);
  };
  s.setAdShowing = [](bool v) { ScreenServices::isAdShowing = v; };
  s.setLatestAdsIsReward = [](bool v) { ScreenServices::latestAdsIsReward = v; };
  s.setupLocalPush = [] { Log::Info("[Notify] no reminder service: reminders not scheduled"); };
  return s;
}
}  // namespace

ScreenServices& ScreenServices::Get() {
  // Built on the first call; hooks assigned later stay until they are replaced or Reset runs.
  static ScreenServices s = Defaults();
  return s;
}

void ScreenServices::Reset() {
  Get() = Defaults();
  // The flags are static, so assigning fresh hooks does not clear them.
  isAdShowing = false;
  latestAdsIsReward = false;
}

bool ScreenServices::VideoRewaredIsReady() {
  auto& f = Get().videoRewardReady;
  return f ? f() : Defaults().videoRewardReady();
}

bool ScreenServices::InterstitialIsReady() {
  auto& f = Get().interstitialReady;
  return f ? f() : Defaults().interstitialReady();
}

void ScreenServices::ShowVideoReward(Result onResult, const std::string& placement,
                                     const std::string& item) {
  // Called through a copy, so a hook that replaces itself or calls Reset while running does not
  // destroy the function being run.
  auto f = Get().showVideoReward ? Get().showVideoReward : Defaults().showVideoReward;
  f(std::move(onResult), placement, item);
}

void ScreenServices::ShowInterstitial(Result onResult, const std::string& placement,
                                      const std::string& item, bool userWanted) {
  auto f = Get().showInterstitial ? Get().showInterstitial : Defaults().showInterstitial;
  f(std::move(onResult), placement, item, userWanted);
}

void ScreenServices::AdShowing(bool v) {
  auto f = Get().setAdShowing ? Get().setAdShowing : Defaults().setAdShowing;
  f(v);
}

void ScreenServices::LatestAdsIsReward(bool v) {
  auto f =
      Get().setLatestAdsIsReward ? Get().setLatestAdsIsReward : Defaults().setLatestAdsIsReward;
  f(v);
}

void ScreenServices::SetupLocalPush() {
  auto f = Get().setupLocalPush ? Get().setupLocalPush : Defaults().setupLocalPush;
  f();
}

const char* ScreenServices::Name(ScreenAdResult r) {
  switch (r) {
    case ScreenAdResult::Fail:
      return "Fail";
    case ScreenAdResult::Load:
      return "Load";
    case ScreenAdResult::Offer:
      return "Offer";
    case ScreenAdResult::Show:
      return "Show";
    case ScreenAdResult::Success:
      return "Success";
    case ScreenAdResult::Click:
      return "Click";
    case ScreenAdResult::Close:
      return "Close";
    case ScreenAdResult::Cancel:
      return "Cancel";
    case ScreenAdResult::NotInternet:
      return "NotInternet";
    case ScreenAdResult::NotAvailable:
      return "NotAvailable";
    case ScreenAdResult::NotTimeToShow:
      return "NotTimeToShow";
  }
  // Reached only by a number outside the enum, such as 10 cast to ScreenAdResult.
  return "?";
}

}  // namespace hs
