#include "game/ads/MediationHelper.h"

#include "engine/platform/SystemInfo.h"
#include "engine/services/HouseAdNetwork.h"
#include "game/ads/AdsBase.inl"
#include "game/services/AnalyticsManager.h"
#include "game/services/STATUS_ADS_INTER_LOAD.h"
#include "game/services/STATUS_ADS_REWARD_LOAD.h"

namespace hs {

template class AdsBase<MediationHelper>;

namespace {
HouseAdNetwork& Network() { return HouseAdNetwork::Instance(); }
}  // namespace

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

// --- interstitial ----------------------------------------------------------------

void MediationHelper::InterInit() {
  auto box = scene()->postBox();
  auto on = [box](std::function<void(MediationHelper&)> handle) {
    ToMainThread(
        [handle = std::move(handle)] {
          if (MediationHelper* h = instance()) handle(*h);
        },
        box);
  };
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
  ev.displayed = [on](const std::string&, const HouseAdInfo&) {
    on([](MediationHelper& h) { h.InterOnShowSuscess(); });
  };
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

void MediationHelper::InterLoad() {
  // Before the format subscribes, the network's answer would reach no one:
  // the format's start asks for the first ad itself.
  if (!interStarted_) return;
  if (!AdsManager::IsConnected()) {
    AdsManager::SetStatus(AdType::Interstitial, AdEvent::NotInternet, "", "");
    return;
  }
  AdsManager::SetStatus(AdType::Interstitial, AdEvent::Load, "", "");
  if (!Network().IsInterstitialReady(InterUnitId)) {
    Log::Info(TAG + "InterLoad " + InterUnitId, this);
    Network().LoadInterstitial(InterUnitId);
  } else if (!InterIsReady) {
    // The network holds an ad whose loaded notice never came (asked for by an
    // earlier adapter, or before a subscription): the network's word stands.
    InterOnReady();
  }
}

void MediationHelper::InterOnReady() {
  InterIsReady = Network().IsInterstitialReady(InterUnitId);
  InterCountTry = 0;
  Log::Info(TAG + "InterOnReady " + (InterIsReady ? "True" : "False"), this);
}

// --- rewarded --------------------------------------------------------------------

void MediationHelper::RewardInit() {
  auto box = scene()->postBox();
  auto on = [box](std::function<void(MediationHelper&)> handle) {
    ToMainThread(
        [handle = std::move(handle)] {
          if (MediationHelper* h = instance()) handle(*h);
        },
        box);
  };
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

void MediationHelper::RewardLoad() {
  if (!rewardStarted_) return;  // as InterLoad
  if (!AdsManager::IsConnected()) {
    AdsManager::SetStatus(AdType::VideoReward, AdEvent::NotInternet, "", "");
    return;
  }
  AdsManager::SetStatus(AdType::VideoReward, AdEvent::Load, "", "");
  if (!Network().IsRewardedAdReady(RewardUnitId))
    Network().LoadRewardedAd(RewardUnitId);
  else if (!RewardIsReady)
    RewardOnReady();
}

void MediationHelper::RewardOnReady() {
  RewardIsReady = Network().IsRewardedAdReady(RewardUnitId);
  RewardCountTry = 0;
  Log::Info(TAG + "RewardOnReady " + (RewardIsReady ? "True" : "False"), this);
}

// --- showing ---------------------------------------------------------------------

void MediationHelper::ShowInterstitial(AdCallback callback, const std::string& placement,
                                       const std::string& item, float wait) {
  StartWaitToShow(&MediationHelper::WaitToShowInterstitial, std::move(callback), placement, item,
                  wait);
}

void MediationHelper::ShowRewarded(AdCallback callback, const std::string& placement,
                                   const std::string& item, float wait) {
  StartWaitToShow(&MediationHelper::WaitToShowRewarded, std::move(callback), placement, item, wait);
}

void MediationHelper::ShowInterstitialDoNotWait(AdCallback callback, const std::string& placement,
                                                const std::string& item) {
  ShowNow(AdType::Interstitial, std::move(callback), placement, item);
}

void MediationHelper::ShowRewardedDoNotWait(AdCallback callback, const std::string& placement,
                                            const std::string& item) {
  ShowNow(AdType::VideoReward, std::move(callback), placement, item);
}

void MediationHelper::ShowNow(AdType type, AdCallback callback, const std::string& placement,
                              const std::string& item) {
  const bool inter = type == AdType::Interstitial;
  const std::string what = inter ? "ShowInterstitial" : "ShowRewarded";
  MediationHelper* self = instance();
  if (!self) {
    // The caller waits on its callback: it hears the failure.
    if (callback) callback(AdEvent::Fail);
    Log::Error(TAG + "instance NULL");
    return;
  }
  const bool ready = inter ? Network().IsInterstitialReady(InterUnitId)
                           : Network().IsRewardedAdReady(RewardUnitId);
  if (ready) {
    Log::Info(TAG + what + " -> Ready", self);
    if (inter) {
      self->InterShow(std::move(callback), placement, item);
      Network().ShowInterstitial(InterUnitId, placement);
    } else {
      self->RewardShow(std::move(callback), placement, item);
      Network().ShowRewardedAd(RewardUnitId, placement);
    }
    return;
  }
  Log::Error(TAG + what + " -> Not Ready", self);
  AdsManager::SetStatus(type, AdEvent::NotAvailable, placement, item);
  if (callback) callback(AdEvent::NotAvailable);
  (inter ? InterCountTry : RewardCountTry) = 0;
  // The callback may have taken the adapter down.
  if ((self = instance())) {
    if (inter)
      self->InterLoad();
    else
      self->RewardLoad();
  }
}

// --- banner ----------------------------------------------------------------------

void MediationHelper::InitBanner() {
  Log::Info(TAG + "BannerInit", this);
  LoadBanner();
}

void MediationHelper::LoadBanner() {
  if (!AdsManager::IsConnected()) {
    AdsManager::SetStatus(AdType::Banner, AdEvent::NotInternet, "", "");
    return;
  }
  AdsManager::SetStatus(AdType::Banner, AdEvent::Load, "", "");
  Log::Info(TAG + "CreateBanner", this);
  Network().CreateBanner(BannerUnitId, HouseBannerPosition::BottomCenter);
  Network().SetBannerBackgroundColor(BannerUnitId, Color{0, 0, 0, 1});
  Network().ShowBanner(BannerUnitId);
  AnalyticsManager::LogEvent("show_ads_banner");
}

void MediationHelper::ResetStatics() {
  AdsBase<MediationHelper>::ResetStatics();
  debug_ = false;
}

}  // namespace hs
