#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/services/HouseAdNetwork.h"
#include "game/ads/AdEvent.h"

namespace hs {

class ScenePostBox;

// What every ad network adapter shares: the ready flags the facade reports,
// the load retries, the stored requester of the ad on screen, and freezing the
// game while a full-screen ad is up. Parameterised by the concrete adapter so
// that each has its own static state (ids, flags, retry counts).
//
// Network notifications arrive on the network's thread; adapters bring each
// one to the main thread (ToMainThread) before handling it.
template <class T>
class AdsBase : public Component {
 public:
  using AdCallback = std::function<void(AdEvent)>;

  // --- scene settings (filled from content/settings.json when left empty) ---
  std::string sdkKey;
  std::string appIdANDROID, interIdANDROID, rewardIdANDROID, bannerIdANDROID;
  std::string appIdIPHONE, interIdIPHONE, rewardIdIPHONE, bannerIdIPHONE;  // carried, not used
  int interCountMax = 3, rewardCountMax = 3, bannerCountMax = 3;

  // --- the ads being shown ---
  std::string interPlacemenetName = "Default", interItemId = "Default";
  AdCallback onInterShowSuccess;
  std::string rewardPlacementName = "Default", rewardItemId = "Default";
  AdCallback onRewardShowSuccess;
  AdEvent rewardEvent = AdEvent::NotAvailable;  // last rewarded phase; no rule reads it
  bool isInit = false;                          // the network reported that it started

  // --- static state of this adapter type ---
  static AdsBase* Instance() { return instance_.get(); }
  static T* instance() { return static_cast<T*>(instance_.get()); }
  static inline std::string TAG = "[ADS] ";
  static inline std::string AppKeyId = "UnSupport";
  static inline std::string InterUnitId = "UnSupport";
  static inline std::string RewardUnitId = "UnSupport";
  static inline std::string BannerUnitId = "UnSupport";
  static inline bool InterIsReady = false;
  static inline bool RewardIsReady = false;
  static inline int InterCountTry = 0;
  static inline int RewardCountTry = 0;
  static inline int BannerCountTry = 0;

  // --- network handlers; the eight loaders and readiness hooks are the adapter's ---
  virtual void RewardInit() {}
  virtual void RewardLoad() {}
  virtual void RewardOnReady() {}
  virtual void RewardOnLoadFailed(const std::string& errorText, const HouseAdError* error);
  virtual void RewardOnShowFailed(const std::string& errorText, const HouseAdError* error);
  virtual void RewardOnShowSuscess(const HouseAdInfo& info);
  virtual void RewardOnClick(const HouseAdInfo& info);
  virtual void RewardOnClose();
  virtual void InterInit() {}
  virtual void InterLoad() {}
  virtual void InterOnReady() {}
  virtual void InterOnLoadFailed(const std::string& error);
  virtual void InterOnShowFailed(const std::string& error);
  virtual void InterOnShowSuscess();
  virtual void InterOnClick();
  virtual void InterOnClose();
  virtual void InitBanner() {}
  virtual void LoadBanner() {}

  void RewardShow(AdCallback callback, const std::string& placement, const std::string& item);
  void InterShow(AdCallback callback, const std::string& placement, const std::string& item);

  // --- one path per format: the facade's requests and the format's state ---
  static bool& ReadyFlag(AdType format) {
    return format == AdType::VideoReward ? RewardIsReady : InterIsReady;
  }
  static int& CountTry(AdType format) {
    return format == AdType::VideoReward ? RewardCountTry : InterCountTry;
  }
  // The format's loader (RewardLoad or InterLoad, the adapter's own).
  void Load(AdType format) {
    if (format == AdType::VideoReward)
      RewardLoad();
    else
      InterLoad();
  }
  // Waits for readiness, then T::ShowNow. An adapter may hide Show with its
  // own (T::Show is what the entries below call).
  static void Show(AdType format, AdCallback callback, const std::string& placement,
                   const std::string& item, float wait);
  static void ShowInterstitial(AdCallback callback, const std::string& placement,
                               const std::string& item, float wait) {
    T::Show(AdType::Interstitial, std::move(callback), placement, item, wait);
  }
  static void ShowRewarded(AdCallback callback, const std::string& placement,
                           const std::string& item, float wait) {
    T::Show(AdType::VideoReward, std::move(callback), placement, item, wait);
  }
  // Show now or report NotAvailable: T::ShowNow.
  static void ShowInterstitialDoNotWait(AdCallback callback, const std::string& placement,
                                        const std::string& item) {
    T::ShowNow(AdType::Interstitial, std::move(callback), placement, item);
  }
  static void ShowRewardedDoNotWait(AdCallback callback, const std::string& placement,
                                    const std::string& item) {
    T::ShowNow(AdType::VideoReward, std::move(callback), placement, item);
  }
  // Freezes (true) or resumes (false) the game: time scale and the music.
  static void PauseApp(bool pause);

  // Runs `fn` on the main thread through the main-thread queue; callable from
  // any thread. `fallback` (the scene's post box) carries it when the scene has
  // no dispatcher, so that no notification is lost.
  static void ToMainThread(std::function<void()> fn, const std::shared_ptr<ScenePostBox>& fallback);

  // Tests: this adapter type's static state back to its start.
  static void ResetStatics();

 protected:
  void Awake() override;
  void OnDestroy() override;
  // The adapter's block of content/settings.json ("ads" / T::kSettingsBlock).
  void ReadSettings();
  Routine RetryLoad(bool rewarded);
  // A failed load (true) or display of the format: Fail recorded, the ready
  // flag down, the game resumed, the requester told Fail.
  void FailFormat(AdType format, bool loadFailed);
  // The retry policy after a failed load: up to the format's maximum, one more
  // load 3 s later; `line` (when set) is the error logged before the count.
  void RetryAfterFailure(AdType format, const std::function<std::string()>& line);
  // Waits (0.25 s steps, game time) until the format is ready or `seconds`
  // are spent, then T::ShowNow.
  Routine WaitToShow(AdType format, AdCallback callback, std::string placement, std::string item,
                     float seconds);
  // Runs WaitToShow on the adapter; without one the caller hears Fail rather
  // than nothing.
  static void StartWaitToShow(AdType format, AdCallback callback, const std::string& placement,
                              const std::string& item, float seconds);

  // Which format's ad this adapter has on screen (a load failure of the other
  // format must not unfreeze the game under it).
  static inline std::optional<AdType> onScreen_;

 private:
  static inline Ref<AdsBase> instance_;
};

}  // namespace hs
