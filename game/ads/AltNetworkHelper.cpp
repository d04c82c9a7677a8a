#include "game/ads/AltNetworkHelper.h"

#include "engine/core/Application.h"
#include "game/ads/AdsBase.inl"

namespace hs {

template class AdsBase<AltNetworkHelper>;

namespace {
bool InEditor() { return Application::platform() == RuntimePlatform::Editor; }
}  // namespace

void AltNetworkHelper::Init(bool) { TAG = "[AltNetwork] "; }

void AltNetworkHelper::ShowInterstitial(AdCallback callback, const std::string& placement,
                                        const std::string& item, float wait) {
  if (InEditor()) {
    if (callback) callback(AdEvent::Success);
    return;
  }
  AltNetworkHelper* self = instance();
  if (!self) {
    Log::Info(TAG + "instance NULL");
    return;
  }
  self->StartRoutine(self->WaitToShowInterstitial(std::move(callback), placement, item, wait));
}

void AltNetworkHelper::ShowInterstitialDoNotWait(AdCallback callback, const std::string&,
                                                 const std::string&) {
  if (!instance()) Log::Info(TAG + "instance NULL");
  if (callback) callback(AdEvent::Fail);
}

void AltNetworkHelper::ShowRewarded(AdCallback callback, const std::string& placement,
                                    const std::string& item, float wait) {
  if (InEditor()) {
    if (callback) callback(AdEvent::Success);
    return;
  }
  AltNetworkHelper* self = instance();
  if (!self) {
    Log::Info(TAG + "instance NULL");
    return;
  }
  self->StartRoutine(self->WaitToShowRewarded(std::move(callback), placement, item, wait));
}

void AltNetworkHelper::ShowRewardedDoNotWait(AdCallback callback, const std::string&,
                                             const std::string&) {
  if (!instance()) Log::Info(TAG + "instance NULL");
  if (callback) callback(AdEvent::Fail);
}

}  // namespace hs
