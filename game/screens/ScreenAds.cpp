/*
 * Shows ads through ScreenServices and turns each answer into flags, events, analytics and the
 * caller's callbacks. RequestReward picks the ad and wraps the callbacks, and its answers pass
 * through HandleResult before `after` runs. ShowInterFinish has its own shorter answer path, which
 * logs but grants nothing.
 */
#include "game/screens/ScreenAds.h"

#include "game/core/EventDispatcher.h"
#include "game/core/Util.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AttributionHelper.h"

namespace hs {

void ScreenAds::LogAd(bool rewarded, bool success, const std::string& placement) {
  AnalyticsManager::LogFields({{"EventName", std::string(rewarded ? "ads_reward" : "ads_inter")},
                               {"AdsStatus", std::string(success ? "_success" : "_fail")},
                               {"AdsPosition", placement}});
}

// Clears the showing flag first, whatever the answer. An unavailable ad posts the internet event
// only if the connection check fails too, so a plain lack of ads while online stays silent. On
// success the reward is granted before anything is logged.
void ScreenAds::HandleResult(ScreenAdResult result, bool rewarded, const std::string& placement,
                             const std::function<void()>& onSuccess) {
  ScreenServices::AdShowing(false);
  switch (result) {
    case ScreenAdResult::NotInternet:
    case ScreenAdResult::NotAvailable:
      if (!Util::InternetConnection())
        EventDispatcher::Instance()->PostEvent(EventID::InternetConnection, false);
      break;
    case ScreenAdResult::Fail:
      LogAd(rewarded, false, placement);
      break;
    case ScreenAdResult::Success:
      ScreenServices::LatestAdsIsReward(true);
      if (onSuccess) onSuccess();
      LogAd(rewarded, true, placement);
      AttributionHelper::Log(rewarded ? AttributionHelper::eventId::af_reward_video
                                      : AttributionHelper::eventId::af_inter_ads);
      break;
    default:
      break;
  }
}

bool ScreenAds::RequestReward(const std::string& placement, const std::string& item,
                              std::function<void()> onSuccess, std::function<void()> after) {
  // Captures by value, because the answer can come after this function has returned. The flag
  // follows the ad actually shown, so an interstitial standing in for a video is logged as
  // "ads_inter".
  auto answer = [placement, onSuccess, after](bool rewarded) {
    return [placement, onSuccess, after, rewarded](ScreenAdResult r) {
      HandleResult(r, rewarded, placement, onSuccess);
      if (after) after();
    };
  };
  if (ScreenServices::VideoRewaredIsReady()) {
    ScreenServices::ShowVideoReward(answer(true), placement, item);
    return true;
  }
  if (ScreenServices::InterstitialIsReady()) {
    ScreenServices::ShowInterstitial(answer(false), placement, item, true);
    return true;
  }
  return false;
}

void ScreenAds::ShowInterFinish(const std::string& placement, const std::string& item) {
  // NotInternet and NotAvailable just clear the showing flag here, so a finished level raises no
  // internet popup.
  ScreenServices::ShowInterstitial(
      [placement](ScreenAdResult r) {
        ScreenServices::AdShowing(false);
        if (r == ScreenAdResult::Fail) {
          LogAd(false, false, placement);
        } else if (r == ScreenAdResult::Success) {
          LogAd(false, true, placement);
          AttributionHelper::Log(AttributionHelper::eventId::af_inter_ads);
        }
      },
      placement, item, false);
}

}  // namespace hs
