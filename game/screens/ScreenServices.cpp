/*
 * Routes the ad and reminder calls of the screens through one shared set of replaceable functions.
 * Each static call looks up its hook in the object from Get and, when that hook is empty, takes
 * the matching one from a fresh set of defaults. The defaults forward to AdsManager and
 * NotificationManager, so a screen never has to check whether a hook is set.
 */
#include "game/screens/ScreenServices.h"

#include "game/ads/AdsManager.h"
#include "game/services/NotificationManager.h"

namespace hs {

namespace {
// Builds a new set on each call and leaves the shared one alone, which lets the fallbacks below
// borrow a single default without undoing the other replaced hooks.
ScreenServices Defaults() {
  ScreenServices s;
  s.videoRewardReady = [] { return AdsManager::VideoRewaredIsReady(); };
  s.interstitialReady = [] { return AdsManager::InterstitialIsReady(); };
  s.showVideoReward = [](ScreenServices::Result cb, const std::string& placement,
                         const std::string& item) {
    AdsManager::ShowVideoReward(std::move(cb), placement, item);
  };
  s.showInterstitial = [](ScreenServices::Result cb, const std::string& placement,
                          const std::string& item, bool userWanted) {
    AdsManager::ShowInterstitial(std::move(cb), placement, item, userWanted);
  };
  s.setAdShowing = [](bool v) { AdsManager::isAdShowing = v; };
  s.setLatestAdsIsReward = [](bool v) { AdsManager::latestAdsIsReward = v; };
  s.setupLocalPush = [] { NotificationManager::SetupLocalPush(); };
  return s;
}
}  // namespace

// Created on first use and returned by reference, so assigning to a field replaces that hook for
// later calls everywhere.
ScreenServices& ScreenServices::Get() {
  static ScreenServices s = Defaults();
  return s;
}

// The two flags live in AdsManager, not in the hooks, so putting the hooks back would not clear
// them.
void ScreenServices::Reset() {
  Get() = Defaults();
  AdsManager::isAdShowing = false;
  AdsManager::latestAdsIsReward = false;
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
  // The hook is copied before the call, so the function stays alive while it runs even if it
  // replaces or resets the hooks itself.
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
  // Reached only by a value outside the cases above. With no default case, a compiler can warn
  // when a new enumerator lacks a name.
  return "?";
}

}  // namespace hs
