/*
 * Connects the ad facade to the mediation network: starts it, subscribes to its notifications, and
 * loads and shows interstitials, rewarded ads and a banner. Init leads to OnSdkInitialized, which
 * starts each format after its own delay; a format subscribes first and then loads. Notifications
 * return through ToAdapter to the main thread and end in the handlers shared through AdsBase.
 * Interstitial and rewarded ads share LoadFormat, OnReadyFormat and ShowNow, which trust the
 * network's own readiness answer over the stored flag.
 */
#include "game/ads/MediationHelper.h"

#include "engine/platform/SystemInfo.h"
#include "engine/services/HouseAdNetwork.h"
#include "game/ads/AdsBase.inl"
#include "game/services/AnalyticsManager.h"
#include "game/services/STATUS_ADS_INTER_LOAD.h"
#include "game/services/STATUS_ADS_REWARD_LOAD.h"

namespace hs {

// The header declares this instantiation extern; the AdsBase members are generated here, where
// AdsBase.inl supplies their bodies.
template class AdsBase<MediationHelper>;

namespace {
HouseAdNetwork& Network() { return HouseAdNetwork::Instance(); }
}  // namespace

// Needs a living adapter, since its scene's post box and its key are used. The listener and the
// key are set before InitializeSdk so that the start finds both in place. An exception on the way
// is logged and goes no further.
void MediationHelper::Init(bool debug) {
  TAG = "[Mediation] ";
  MediationHelper* self = instance();
  if (!self) {
    Log::Error(TAG + "instance NULL");
    return;
  }
  try {
    debug_ = debug;
    // A desktop has no advertising identifier; the device model stands in.
    Log::Info(TAG + "advertising id: none on " + SystemInfo::deviceModel(), self);
    auto box = self->scene()->postBox();
    Network().SetInitializedListener([box](const HouseSdkConfiguration&) {
      ToMainThread(
          [] {
            if (MediationHelper* h = instance()) h->OnSdkInitialized();
          },
          box);
    });
    Network().SetSdkKey(self->sdkKey);
    Network().InitializeSdk();
    Log::Info(TAG + "initialisation started", self);
  } catch (const std::exception& e) {
    Log::Error(TAG + e.what(), self);
  }
}

void MediationHelper::OnSdkInitialized() {
  isInit = true;
  Log::Info(TAG + "the network has started", this);
  // The starts are spread out: counted from this moment, the banner comes at 3 seconds,
  // interstitials at 4 and rewarded ads at 5. Until its own start, a format's load requests return
  // at once in LoadFormat.
  StartRoutine(After(5, &MediationHelper::RewardInit));
  StartRoutine(After(4, &MediationHelper::InterInit));
  StartRoutine(After(3, &MediationHelper::InitBanner));
  if (debug_) {
    Network().ShowMediationDebugger();
    Network().SetVerboseLogging(true);
  }
}

Routine MediationHelper::After(float seconds, void (MediationHelper::*step)()) {
  co_await WaitSeconds(seconds);
  (this->*step)();
}

// The post box is taken now, by the subscribing call; the returned function touches only that box,
// so the network may call it from its own thread. The adapter is looked up again on the main
// thread, and with none registered the notification is dropped.
std::function<void(std::function<void(MediationHelper&)>)> MediationHelper::ToAdapter() {
  auto box = scene()->postBox();
  return [box](std::function<void(MediationHelper&)> handle) {
    ToMainThread(
        [handle = std::move(handle)] {
          if (MediationHelper* h = instance()) handle(*h);
        },
        box);
  };
}

// Any format other than VideoReward is answered as an interstitial, so this is not meant for
// banners.
bool MediationHelper::NetworkReady(AdType format) {
  return format == AdType::VideoReward ? Network().IsRewardedAdReady(RewardUnitId)
                                       : Network().IsInterstitialReady(InterUnitId);
}

void MediationHelper::LoadFormat(AdType format) {
  const bool inter = format == AdType::Interstitial;
  // Before the format subscribes, the network's answer would reach no one:
  // the format's start asks for the first ad itself.
  if (!(inter ? interStarted_ : rewardStarted_)) return;
  // Offline, the status becomes NotInternet and the network is not asked.
  if (!AdsManager::IsConnected()) {
    AdsManager::SetStatus(format, AdEvent::NotInternet, "", "");
    return;
  }
  AdsManager::SetStatus(format, AdEvent::Load, "", "");
  // A request goes out only when the network holds no ad for the format. If it holds one and the
  // flag already says so, nothing but the status changes.
  if (!NetworkReady(format)) {
    if (inter) Log::Info(TAG + "InterLoad " + InterUnitId, this);
    if (inter)
      Network().LoadInterstitial(InterUnitId);
    else
      Network().LoadRewardedAd(RewardUnitId);
  } else if (!ReadyFlag(format)) {
    // The network holds an ad whose loaded notice never came (asked for by an
    // earlier adapter, or before a subscription): the network's word stands.
    OnReadyFormat(format);
  }
}

void MediationHelper::OnReadyFormat(AdType format) {
  bool& ready = ReadyFlag(format);
  // The flag takes the network's present answer instead of assuming true, because the loaded
  // notice is handled later than it was sent. The try count returns to 0 either way.
  ready = NetworkReady(format);
  CountTry(format) = 0;
  Log::Info(TAG + (format == AdType::VideoReward ? "RewardOnReady " : "InterOnReady ") +
                (ready ? "True" : "False"),
            this);
}

// --- interstitial ----------------------------------------------------------------

void MediationHelper::InterInit() {
  // Order matters here: the handlers are set first, then interStarted_, then the load. LoadFormat
  // ignores the request while interStarted_ is false, and an answer before the subscription would
  // be lost.
  auto on = ToAdapter();
  HouseAdNetwork::InterstitialEvents ev;
  ev.loaded = [on](const std::string&, const HouseAdInfo&) {
    on([](MediationHelper& h) {
      h.InterOnReady();
      AnalyticsManager::LogEvent(
          STATUS_ADS_INTER_LOAD{.AdsStatus = STATUS_ADS_INTER_LOAD::STATUS_RESULT::_success});
    });
  };
  ev.loadFailed = [on](const std::string& unit, const HouseAdError&) {
    on([unit](MediationHelper& h) {
      h.InterOnLoadFailed(unit);
      AnalyticsManager::LogEvent(
          STATUS_ADS_INTER_LOAD{.AdsStatus = STATUS_ADS_INTER_LOAD::STATUS_RESULT::_fail});
    });
  };
  // For an interstitial, being displayed already counts as success; a rewarded ad has to wait for
  // receivedReward.
  ev.displayed = [on](const std::string&, const HouseAdInfo&) {
    on([](MediationHelper& h) { h.InterOnShowSuscess(); });
  };
  // Shares the handler of a failed load but sends no STATUS_ADS_INTER_LOAD event, so those events
  // speak of loads alone.
  ev.displayFailed = [on](const std::string& unit, const HouseAdError&, const HouseAdInfo&) {
    on([unit](MediationHelper& h) { h.InterOnLoadFailed(unit); });
  };
  ev.clicked = [on](const std::string&, const HouseAdInfo&) {
    on([](MediationHelper& h) { h.InterOnClick(); });
  };
  ev.hidden = [on](const std::string&, const HouseAdInfo&) {
    on([](MediationHelper& h) { h.InterOnClose(); });
  };
  Network().SetInterstitialEvents(std::move(ev));
  interStarted_ = true;
  Log::Info(TAG + "InterInit", this);
  InterLoad();
}

void MediationHelper::InterLoad() { LoadFormat(AdType::Interstitial); }

void MediationHelper::InterOnReady() { OnReadyFormat(AdType::Interstitial); }

// --- rewarded --------------------------------------------------------------------

void MediationHelper::RewardInit() {
  // Follows the same order as InterInit: handlers, then rewardStarted_, then the first load.
  auto on = ToAdapter();
  HouseAdNetwork::RewardedEvents ev;
  ev.loaded = [on](const std::string& unit, const HouseAdInfo&) {
    on([unit](MediationHelper& h) {
      Log::Info(TAG + "AdLoadedEvent: " + unit, &h);
      h.RewardOnReady();
      AnalyticsManager::LogEvent(
          STATUS_ADS_REWARD_LOAD{.AdsStatus = STATUS_ADS_REWARD_LOAD::STATUS_RESULT::_success});
    });
  };
  ev.loadFailed = [on](const std::string& unit, const HouseAdError& error) {
    // The error is copied into the lambda because it is handled after the network's call has
    // returned. The pointer passed on refers to that copy and is valid only during the handler, so
    // it must not be kept.
    on([unit, error](MediationHelper& h) {
      Log::Info(TAG + "AdLoadFailedEvent: " + unit, &h);
      h.RewardOnLoadFailed(unit, &error);
      AnalyticsManager::LogEvent(
          STATUS_ADS_REWARD_LOAD{.AdsStatus = STATUS_ADS_REWARD_LOAD::STATUS_RESULT::_fail});
    });
  };
  // A display failure is retried like a failed load.
  ev.displayFailed = [on](const std::string& unit, const HouseAdError& error, const HouseAdInfo&) {
    on([unit, error](MediationHelper& h) {
      Log::Info(TAG + "AdFailedToDisplayEvent: " + unit, &h);
      h.RewardOnLoadFailed(unit, &error);
    });
  };
  // Success is tied to the reward itself. An ad closed without one reaches RewardOnClose through
  // `hidden`, with no RewardOnShowSuscess before it.
  ev.receivedReward = [on](const std::string& unit, const HouseAdReward&, const HouseAdInfo& info) {
    on([unit, info](MediationHelper& h) {
      Log::Info(TAG + "AdReceivedRewardEvent: " + unit, &h);
      h.RewardOnShowSuscess(info);
    });
  };
  ev.hidden = [on](const std::string& unit, const HouseAdInfo&) {
    on([unit](MediationHelper& h) {
      Log::Info(TAG + "AdHiddenEvent: " + unit, &h);
      h.RewardOnClose();
    });
  };
  ev.clicked = [on](const std::string&, const HouseAdInfo& info) {
    on([info](MediationHelper& h) { h.RewardOnClick(info); });
  };
  Network().SetRewardedEvents(std::move(ev));
  rewardStarted_ = true;
  Log::Info(TAG + "RewardInit", this);
  RewardLoad();
}

void MediationHelper::RewardLoad() { LoadFormat(AdType::VideoReward); }

void MediationHelper::RewardOnReady() { OnReadyFormat(AdType::VideoReward); }

// --- showing ---------------------------------------------------------------------

void MediationHelper::ShowNow(AdType format, AdCallback callback, const std::string& placement,
                              const std::string& item) {
  const bool inter = format == AdType::Interstitial;
  const std::string what = inter ? "ShowInterstitial" : "ShowRewarded";
  MediationHelper* self = instance();
  if (!self) {
    // The caller waits on its callback: it hears the failure.
    if (callback) callback(AdEvent::Fail);
    Log::Error(TAG + "instance NULL");
    return;
  }
  // The network is asked directly, so an ad can be shown even if the stored flag has fallen
  // behind.
  if (NetworkReady(format)) {
    Log::Info(TAG + what + " -> Ready", self);
    if (inter) {
      // The callback is handed over before the network is told to show, so it is already in place
      // when the first notification is handled.
      self->InterShow(std::move(callback), placement, item);
      Network().ShowInterstitial(InterUnitId, placement);
    } else {
      self->RewardShow(std::move(callback), placement, item);
      Network().ShowRewardedAd(RewardUnitId, placement);
    }
    return;
  }
  Log::Error(TAG + what + " -> Not Ready", self);
  AdsManager::SetStatus(format, AdEvent::NotAvailable, placement, item);
  if (callback) callback(AdEvent::NotAvailable);
  // The count is reset without going through `self`, which may be gone after the callback; the
  // load below then starts from zero tries.
  CountTry(format) = 0;
  // The callback may have taken the adapter down.
  if ((self = instance())) self->Load(format);
}

// --- banner ----------------------------------------------------------------------

void MediationHelper::InitBanner() {
  Log::Info(TAG + "BannerInit", this);
  LoadBanner();
}

// Unlike the other formats, the banner has no subscription or started flag. Offline it reports
// NotInternet and returns before anything is created.
void MediationHelper::LoadBanner() {
  if (!AdsManager::IsConnected()) {
    AdsManager::SetStatus(AdType::Banner, AdEvent::NotInternet, "", "");
    return;
  }
  AdsManager::SetStatus(AdType::Banner, AdEvent::Load, "", "");
  Log::Info(TAG + "CreateBanner", this);
  // The banner is created first, as the colour and show calls refer to it by its unit id.
  Network().CreateBanner(BannerUnitId, HouseBannerPosition::BottomCenter);
  Network().SetBannerBackgroundColor(BannerUnitId, Color{0, 0, 0, 1});
  Network().ShowBanner(BannerUnitId);
  AnalyticsManager::LogEvent("show_ads_banner");
}

// Hides the base's ResetStatics and calls it first. Going through the base alone would leave
// debug_ set from the previous run.
void MediationHelper::ResetStatics() {
  AdsBase<MediationHelper>::ResetStatics();
  debug_ = false;
}

}  // namespace hs
