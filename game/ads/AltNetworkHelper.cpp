/*
 * Answers ad requests with no network behind them. The waiting requests meet in Show, which
 * reports success at once in the editor and otherwise starts the base class's waiting routine; the
 * DoNotWait pair reports failure through the callback.
 */
#include "game/ads/AltNetworkHelper.h"

#include "engine/core/Application.h"
#include "game/ads/AdsBase.inl"

namespace hs {

// The header declares this instantiation extern, so the template bodies from AdsBase.inl are
// compiled here; without this line, code that uses them would not link.
template class AdsBase<AltNetworkHelper>;

namespace {
bool InEditor() { return Application::platform() == RuntimePlatform::Editor; }
}  // namespace

void AltNetworkHelper::Init(bool) { TAG = "[AltNetwork] "; }

void AltNetworkHelper::ShowInterstitial(AdCallback callback, const std::string& placement,
                                        const std::string& item, float wait) {
  Show(&AltNetworkHelper::WaitToShowInterstitial, std::move(callback), placement, item, wait);
}

void AltNetworkHelper::ShowRewarded(AdCallback callback, const std::string& placement,
                                    const std::string& item, float wait) {
  Show(&AltNetworkHelper::WaitToShowRewarded, std::move(callback), placement, item, wait);
}

void AltNetworkHelper::Show(WaitToShow wait, AdCallback callback, const std::string& placement,
                            const std::string& item, float seconds) {
  // Developer mode succeeds at once.
  if (InEditor()) {
    if (callback) callback(AdEvent::Success);
    return;
  }
  StartWaitToShow(wait, std::move(callback), placement, item, seconds);
}

// This network shows nothing at once: the waiting show above ends here.
void AltNetworkHelper::ShowInterstitialDoNotWait(AdCallback callback, const std::string&,
                                                 const std::string&) {
  // A missing instance is only logged: the callback still hears Fail, so the caller is answered
  // either way.
  if (!instance()) Log::Info(TAG + "instance NULL");
  if (callback) callback(AdEvent::Fail);
}

// Both ad kinds fail alike, so the rewarded request borrows the interstitial's answer.
void AltNetworkHelper::ShowRewardedDoNotWait(AdCallback callback, const std::string& placement,
                                             const std::string& item) {
  ShowInterstitialDoNotWait(std::move(callback), placement, item);
}

}  // namespace hs
