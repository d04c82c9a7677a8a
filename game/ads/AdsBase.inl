// Definitions of AdsBase<T>; included by each adapter's .cpp, which
// instantiates it for its own type.
#pragma once
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Value.h"
#include "game/ads/AdsBase.h"
#include "game/ads/AdsManager.h"
#include "game/audio/MusicManager.h"
#include "game/core/MainThreadDispatcher.h"

namespace hs {

namespace adsdetail {
inline void Deliver(std::function<void(AdEvent)>& stored, AdEvent e) {
  // Dropped before the call: the requester may start another ad from it.
  auto cb = std::move(stored);
  stored = nullptr;
  if (cb) cb(e);
}
}  // namespace adsdetail

template <class T>
void AdsBase<T>::Awake() {
  ReadSettings();
  AppKeyId = appIdANDROID;
  InterUnitId = interIdANDROID;
  RewardUnitId = rewardIdANDROID;
  BannerUnitId = bannerIdANDROID;
  instance_ = this;
}

template <class T>
void AdsBase<T>::OnDestroy() {
  if (instance_.get() == this) instance_ = nullptr;
}

template <class T>
void AdsBase<T>::ReadSettings() {
  std::optional<std::string> text = Resources::LoadText("settings");
  if (!text) return;
  std::string error;
  Value root = Value::ParseJson(*text, &error);
  if (!error.empty()) {
    Log::Error(TAG + "settings.json: " + error, this);
    return;
  }
  const Value& block = root["ads"][T::kSettingsBlock];
  auto str = [&block](const char* key, std::string& out) {
    if (!out.empty()) return;  // the scene's value wins
    if (const Value* v = block.Find(key); v && v->IsString()) out = v->AsString();
  };
  str("sdkKey", sdkKey);
  str("appIdAndroid", appIdANDROID);
  str("interIdAndroid", interIdANDROID);
  str("rewardIdAndroid", rewardIdANDROID);
  str("bannerIdAndroid", bannerIdANDROID);
  str("appIdIos", appIdIPHONE);
  str("interIdIos", interIdIPHONE);
  str("rewardIdIos", rewardIdIPHONE);
  str("bannerIdIos", bannerIdIPHONE);
}

template <class T>
void AdsBase<T>::ToMainThread(std::function<void()> fn,
                              const std::shared_ptr<ScenePostBox>& fallback) {
  if (MainThreadDispatcher::Exists()) {
    try {
      MainThreadDispatcher::Instance().Enqueue(std::move(fn));
      return;
    } catch (const std::exception&) {
      // gone meanwhile: fall through to the post box
    }
  }
  if (fallback)
    fallback->Post([fn = std::move(fn)] {
      Log::Error(TAG +
                 "no MainThreadDispatcher in the scene; an ad notification came the slow way");
      fn();
    });
}

template <class T>
void AdsBase<T>::PauseApp(bool pause) {
  Time::timeScale(pause ? 0.f : 1.f);
  if (AudioSource* music = MusicManager::AudioSourceReal()) {
    if (pause)
      music->Pause();
    else
      music->UnPause();
  }
}

template <class T>
void AdsBase<T>::InterShow(AdCallback callback, const std::string& placement,
                           const std::string& item) {
  onInterShowSuccess = std::move(callback);
  interPlacemenetName = placement;
  interItemId = item;
  AdsManager::SetStatus(AdType::Interstitial, AdEvent::Show, interPlacemenetName, interItemId);
  onScreen_ = AdType::Interstitial;
  PauseApp(true);
}

template <class T>
void AdsBase<T>::RewardShow(AdCallback callback, const std::string& placement,
                            const std::string& item) {
  rewardEvent = AdEvent::Show;
  InterCountTry = 0;
  rewardPlacementName = placement;
  rewardItemId = item;
  onRewardShowSuccess = std::move(callback);
  AdsManager::SetStatus(AdType::VideoReward, AdEvent::Show, rewardPlacementName, rewardItemId);
  onScreen_ = AdType::VideoReward;
  PauseApp(true);
}

template <class T>
void AdsBase<T>::InterOnShowSuscess() {
  AdsManager::SetStatus(AdType::Interstitial, AdEvent::Success, interPlacemenetName, interItemId);
  adsdetail::Deliver(onInterShowSuccess, AdEvent::Success);
}

template <class T>
void AdsBase<T>::RewardOnShowSuscess(const HouseAdInfo& info) {
  Log::Info("ADS RewardOnShowSuscess: " + info.ToString(), this);
  rewardEvent = AdEvent::Success;
  AdsManager::SetStatus(AdType::VideoReward, AdEvent::Success, rewardPlacementName, rewardItemId);
  // The reward is paid on the main thread in a later step of the frame loop,
  // to whoever is waiting for it by then.
  Ref<AdsBase> self(this);
  auto pay = [self] {
    if (self) adsdetail::Deliver(self->onRewardShowSuccess, AdEvent::Success);
  };
  if (MainThreadDispatcher::Exists())
    MainThreadDispatcher::Instance().Enqueue(pay);
  else
    pay();
}

template <class T>
void AdsBase<T>::InterOnClick() {
  AdsManager::SetStatus(AdType::Interstitial, AdEvent::Click, interPlacemenetName, interItemId);
}

template <class T>
void AdsBase<T>::RewardOnClick(const HouseAdInfo&) {
  AdsManager::SetStatus(AdType::VideoReward, AdEvent::Click, rewardPlacementName, rewardItemId);
}

template <class T>
void AdsBase<T>::InterOnClose() {
  AdsManager::SetStatus(AdType::Interstitial, AdEvent::Close, interPlacemenetName, interItemId);
  InterLoad();
  if (onScreen_ == AdType::Interstitial) onScreen_.reset();
  PauseApp(false);
}

template <class T>
void AdsBase<T>::RewardOnClose() {
  if (onScreen_ == AdType::VideoReward) onScreen_.reset();
  PauseApp(false);
  rewardEvent = AdEvent::Load;
  RewardLoad();
}

template <class T>
void AdsBase<T>::FailFormat(AdType format, bool loadFailed) {
  const bool inter = format == AdType::Interstitial;
  AdsManager::SetStatus(format, AdEvent::Fail, inter ? interPlacemenetName : rewardPlacementName,
                        inter ? interItemId : rewardItemId);
  ReadyFlag(format) = false;
  if (loadFailed) {
    // A display failure of the ad on screen ends it; a failed background load
    // leaves the other format's ad (if any) frozen over the game.
    if (!onScreen_ || onScreen_ == format) {
      onScreen_.reset();
      PauseApp(false);
    }
  } else {
    if (onScreen_ == format) onScreen_.reset();
    PauseApp(false);
  }
  adsdetail::Deliver(inter ? onInterShowSuccess : onRewardShowSuccess, AdEvent::Fail);
}

template <class T>
void AdsBase<T>::RetryAfterFailure(AdType format, const std::function<std::string()>& line) {
  int& count = CountTry(format);
  const int max = format == AdType::Interstitial ? interCountMax : rewardCountMax;
  if (count >= max) return;
  if (line) Log::Error(TAG + line() + std::to_string(count) + "/" + std::to_string(max), this);
  ++count;
  StartRoutine(RetryLoad(format == AdType::VideoReward));
}

template <class T>
void AdsBase<T>::InterOnLoadFailed(const std::string& error) {
  FailFormat(AdType::Interstitial, true);
  std::function<std::string()> line;
  if (!error.empty())
    line = [&error] { return "InterOnLoadFailed " + error + " re-trying in 3 seconds "; };
  RetryAfterFailure(AdType::Interstitial, line);
}

template <class T>
void AdsBase<T>::RewardOnLoadFailed(const std::string& errorText, const HouseAdError* error) {
  FailFormat(AdType::VideoReward, true);
  std::function<std::string()> line;
  if (error)
    line = [&errorText, error] {
      return "RewardOnLoadFailed " + errorText + " rewardIsReady: " +
             (RewardIsReady ? "True" : "False") + " " + error->ToString() +
             " re-trying in 3 seconds count ";
    };
  RetryAfterFailure(AdType::VideoReward, line);
}

template <class T>
void AdsBase<T>::InterOnShowFailed(const std::string&) {
  FailFormat(AdType::Interstitial, false);
  InterLoad();
}

template <class T>
void AdsBase<T>::RewardOnShowFailed(const std::string&, const HouseAdError*) {
  FailFormat(AdType::VideoReward, false);
}

template <class T>
Routine AdsBase<T>::RetryLoad(bool rewarded) {
  co_await WaitSeconds(3.f);
  if (rewarded)
    RewardLoad();
  else
    InterLoad();
}

template <class T>
void AdsBase<T>::Show(AdType format, AdCallback callback, const std::string& placement,
                      const std::string& item, float wait) {
  StartWaitToShow(format, std::move(callback), placement, item, wait);
}

template <class T>
void AdsBase<T>::StartWaitToShow(AdType format, AdCallback callback, const std::string& placement,
                                 const std::string& item, float seconds) {
  T* self = instance();
  if (!self) {
    Log::Error(TAG + "instance NULL");
    if (callback) callback(AdEvent::Fail);
    return;
  }
  self->StartRoutine(self->WaitToShow(format, std::move(callback), placement, item, seconds));
}

template <class T>
Routine AdsBase<T>::WaitToShow(AdType format, AdCallback callback, std::string placement,
                               std::string item, float seconds) {
  float remaining = seconds;
  for (;;) {
    if (ReadyFlag(format) || !(remaining > 0)) {
      T::ShowNow(format, std::move(callback), placement, item);
      co_return;
    }
    remaining -= 0.25f;
    co_await WaitSeconds(0.25f);
  }
}

template <class T>
void AdsBase<T>::ResetStatics() {
  instance_ = nullptr;
  TAG = "[ADS] ";
  AppKeyId = InterUnitId = RewardUnitId = BannerUnitId = "UnSupport";
  InterIsReady = RewardIsReady = false;
  InterCountTry = RewardCountTry = BannerCountTry = 0;
  onScreen_.reset();
}

}  // namespace hs
