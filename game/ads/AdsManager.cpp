/*
 * Decides whether an ad request may go ahead, passes it to the adapter of the chosen network and
 * records the outcome. Awake publishes the instance; then Start or OnDataLoaded, depending on
 * initAtStart, calls Init to start the network. A show request either answers its callback here or
 * hands it to the adapter, while SetStatus updates the timers and counters and tells the
 * listeners. The flags, timers and listeners are static, so they outlive the component until
 * ResetStatics.
 */
#include "game/ads/AdsManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Reachability.h"
#include "game/ads/AltNetworkHelper.h"
#include "game/ads/MediationHelper.h"
#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/services/AnalyticsManager.h"

namespace hs {

// --- lifecycle -------------------------------------------------------------------

void AdsManager::Awake() {
  // Set before subscribing, because OnDataLoaded can lead to Init, which finds the component
  // through instance().
  instance_ = this;
  DataManager::AddOnDataLoaded([this] { OnDataLoaded(); }, this);
}

void AdsManager::Start() {
  if (Button* b = interstitialButton.get()) b->onClick.AddListener([] { TestInterstitial(); });
  if (Button* b = videoRewarded.get()) b->onClick.AddListener([] { TestVideoReward(); });
  // initAtStart decides who calls Init: this line when it is true, OnDataLoaded when it is false.
  // The static isInit keeps a manager created later from starting the network again.
  if (initAtStart && Util::InternetConnection() && !isInit) Init();
}

void AdsManager::OnDestroy() {
  // Clears only its own entry: if a newer manager has already taken over instance_, destroying the
  // older one must leave it in place.
  if (instance_.get() == this) instance_ = nullptr;
}

void AdsManager::OnDataLoaded() {
  if (initAtStart) return;
  if (!Util::InternetConnection())
    AnalyticsManager::LogEvent("no_internet");
  else if (!isInit)
    Init();
}

void AdsManager::Init() {
  AdsManager* self = instance();
  if (!self) {
    Log::Error("[AdsManager] NULL");
    return;
  }
  switch (AdNetwork()) {
    case AdNetworkKind::DIRECT_NETWORK:
      Log::Error("[AdsManager] the direct ad network is not implemented", self);
      break;
    case AdNetworkKind::ALT_NETWORK:
      AltNetworkHelper::Init(IsDebugMode());
      isInit = true;
      break;
    case AdNetworkKind::MEDIATION:
      self->StartRoutine(self->InitMediationAfterDelay());
      // Set at once, although the adapter starts two seconds later, so that a second Init is held
      // off during the wait. It means that the start was requested, not that it finished.
      isInit = true;
      break;
  }
}

Routine AdsManager::InitMediationAfterDelay() {
  co_await WaitSeconds(2.f);
  MediationHelper::Init(IsDebugMode());
}

// --- settings and shortcuts ------------------------------------------------------

AdNetworkKind AdsManager::AdNetwork() {
  // The order counts: without an instance the answer is DIRECT_NETWORK even when an override is
  // set, and with one the override wins over both scene fields.
  AdsManager* self = instance();
  if (!self) return AdNetworkKind::DIRECT_NETWORK;
  if (networkOverride) return *networkOverride;
  return Application::platform() == RuntimePlatform::Editor ? self->devAdNetWork : self->adNetWork;
}

bool AdsManager::UseBanner() {
  AdsManager* self = instance();
  return self && self->useBanner;
}

UserData* AdsManager::userData() {
  DataManager* dm = DataManager::InstanceIfAny();
  return dm ? dm->UserData() : nullptr;
}

GameConfig* AdsManager::gameConfig() {
  DataManager* dm = DataManager::InstanceIfAny();
  return dm ? &dm->GameConfig() : nullptr;
}

int AdsManager::CurrentLevel() {
  DataManager* dm = DataManager::InstanceIfAny();
  if (!dm) return 0;
  auto stage = dm->CurrentStage();
  // 0 means no stage. ShowInterstitial then compares -1 with levelPlayToShowAds, so a limit of 0
  // or more refuses the ad.
  return stage ? stage->level : 0;
}

bool AdsManager::IsConnected() {
  return Reachability::Current() != NetworkReachability::NotReachable;
}

void AdsManager::Deliver(const AdCallback& callback, AdEvent event) {
  // Calling an empty std::function throws, so this check lets requesters pass no callback.
  if (callback) callback(event);
}

// --- requests --------------------------------------------------------------------

void AdsManager::ShowInterstitial(AdCallback callback, const std::string& placement,
                                  const std::string& item, bool userWanted) {
  isAdShowing = true;
  if (!instance()) {
    Log::Error("[AdsManager] NULL");
    Deliver(callback, AdEvent::NotAvailable);
    return;
  }
  // userWanted skips the time, level and after-reward checks, but not the readiness check below.
  if (!userWanted) {
    GameConfig* config = gameConfig();
    // Both limits must be met. With timePlayToShowAds at 60, an ad at 12:00:00 blocks the next
    // until just after 12:01:00, as the comparison is strict. With levelPlayToShowAds at 3, level
    // 3 fails (2 >= 3) and level 4 passes (3 >= 3).
    bool pass = IsTimeToShowAds() && config &&
                LastTimeShowAd.AddSeconds(config->timePlayToShowAds) < DateTime::Now() &&
                CurrentLevel() - 1 >= config->levelPlayToShowAds;
    if (!pass) {
      Deliver(callback, AdEvent::NotTimeToShow);
      return;
    }
    // Works once: the flag costs one request and is cleared, so the next is not held back by it. A
    // request already refused for time or level leaves the flag set.
    if (latestAdsIsReward) {
      latestAdsIsReward = false;
      Deliver(callback, AdEvent::NotTimeToShow);
      return;
    }
  }
  if (!InterstitialIsReady()) {
    // The callback runs before the status is recorded, so it still sees the previous currentEvent;
    // ShowVideoReward records first.
    Deliver(callback, AdEvent::NotAvailable);
    SetStatus(AdType::Interstitial, AdEvent::NotAvailable, placement, item);
    return;
  }
  ShowNoticeOnLoading();
  switch (AdNetwork()) {
    case AdNetworkKind::ALT_NETWORK:
      isShowCheckAOA = true;
      // The callback is moved into the adapter, which answers from here on; it must not be used
      // again in this function.
      AltNetworkHelper::ShowInterstitial(std::move(callback), placement, item, 1.0f);
      break;
    case AdNetworkKind::MEDIATION:
      isShowCheckAOA = true;
      MediationHelper::ShowInterstitial(std::move(callback), placement, item, 1.0f);
      break;
    default:
      Deliver(callback, AdEvent::NotAvailable);
      break;
  }
}

void AdsManager::ShowVideoReward(AdCallback callback, const std::string& placement,
                                 const std::string& item) {
  if (!instance()) {
    Log::Error("[AdsManager] NULL");
    Deliver(callback, AdEvent::NotAvailable);
    return;
  }
  // Rewarded requests have no time, level or readiness check here; a connection is enough for the
  // adapter to get the request.
  if (!IsConnected()) {
    Log::Info(
        "Connection Error - Failed to connect to server. Please check your internet connection "
        "and try again!");
    SetStatus(AdType::VideoReward, AdEvent::NotInternet, placement, item);
    Deliver(callback, AdEvent::NotInternet);
    return;
  }
  ShowNoticeOnLoading();
  switch (AdNetwork()) {
    case AdNetworkKind::DIRECT_NETWORK:
      Log::Error("[AdsManager] the direct ad network is not implemented", instance());
      break;
    case AdNetworkKind::ALT_NETWORK:
      isShowCheckAOA = true;
      AltNetworkHelper::ShowRewarded(std::move(callback), placement, item, 3.0f);
      break;
    case AdNetworkKind::MEDIATION:
      isShowCheckAOA = true;
      MediationHelper::ShowRewarded(std::move(callback), placement, item, 3.0f);
      break;
  }
}

// More than a query: under MEDIATION, a missing ad also triggers a load, so a refused request can
// prepare a later one.
bool AdsManager::InterstitialIsReady() {
  switch (AdNetwork()) {
    case AdNetworkKind::DIRECT_NETWORK:
      return false;
    case AdNetworkKind::ALT_NETWORK:
      return AltNetworkHelper::InterIsReady;
    case AdNetworkKind::MEDIATION:
      if (MediationHelper::InterIsReady) return true;
      InterLoad();
      return false;
  }
  return false;
}

bool AdsManager::VideoRewaredIsReady() {
  // In the Editor the answer is true whatever the network or its flags, and no load is triggered.
  if (Application::platform() == RuntimePlatform::Editor) return true;
  switch (AdNetwork()) {
    case AdNetworkKind::DIRECT_NETWORK:
      return false;
    case AdNetworkKind::ALT_NETWORK:
      return AltNetworkHelper::RewardIsReady;
    case AdNetworkKind::MEDIATION:
      if (MediationHelper::RewardIsReady) return true;
      RewardLoad();
      return false;
  }
  return false;
}

void AdsManager::InterLoad() {
  if (AdNetwork() != AdNetworkKind::MEDIATION || !isInit) return;
  // isInit turns true before MediationHelper::Init runs, so it does not prove that an adapter
  // exists; hence the null check.
  if (auto* m = MediationHelper::Instance()) m->InterLoad();
}

void AdsManager::RewardLoad() {
  if (AdNetwork() != AdNetworkKind::MEDIATION || !isInit) return;
  if (auto* m = MediationHelper::Instance()) m->RewardLoad();
}

bool AdsManager::IsTimeToShowAds() {
  GameConfig* config = gameConfig();
  if (!userData() || !config) return false;
  // After ResetStatics LastTimeShowAd is the minimum date, so an ordinary interval counts as
  // already over.
  if (LastTimeShowAd.AddSeconds(config->timePlayToShowAds) < DateTime::Now()) {
    Log::Info("Time to show Ads!");
    return true;
  }
  Log::Info("Not time to show Ads!");
  return false;
}

void AdsManager::SetStatus(AdType type, AdEvent event, const std::string& placement,
                           const std::string& item) {
  if (!instance()) return;
  currentType = type;
  currentEvent = event;
  currentPlacement = placement;
  currentItem = item;
  // Success and Close of an interstitial both restart the interval, so it ends up counted from the
  // later of the two. A rewarded ad leaves LastTimeShowAd alone, yet its Success still resets
  // TotalTimePlay and adds to TotalSuccess.
  if (event == AdEvent::Close && type == AdType::Interstitial) LastTimeShowAd = DateTime::Now();
  if (event == AdEvent::Success) {
    if (type == AdType::Interstitial) LastTimeShowAd = DateTime::Now();
    TotalTimePlay = 0;
    ++TotalSuccess;
  }
  // Listeners may add or remove listeners.
  auto listeners = onStateChanged_;
  // Looping over the copy means that a listener removed by an earlier one still gets this event,
  // and one added now first hears the next.
  for (auto& [id, fn] : listeners)
    if (fn) fn(currentType, currentEvent, currentPlacement, currentItem);
  Log::Info(std::string(AdTypeName(type)) + " " + AdEventName(event) + " " + placement + " " +
            item);
}

void AdsManager::ShowNoticeOnLoading() { Log::Info("Time to show ads... please wait!"); }

void AdsManager::ShowNoticeOnFail(AdEvent event) {
  switch (event) {
    case AdEvent::Fail:
      Log::Error("Something wrong, please try again...!");
      break;
    case AdEvent::NotAvailable:
      Log::Error("Video not ready, please try again...!");
      break;
    case AdEvent::NotInternet:
      Log::Error("Please check your internet connection...!");
      break;
    default:
      break;
  }
}

int AdsManager::AddOnStateChanged(StateChanged fn) {
  // The counter is raised before use, so the first id after ResetStatics is 1, and removing a
  // listener does not free its id for reuse.
  onStateChanged_.emplace_back(++nextListener_, std::move(fn));
  return nextListener_;
}

void AdsManager::RemoveOnStateChanged(int id) {
  // An unknown or already removed id matches nothing and changes nothing.
  std::erase_if(onStateChanged_, [id](const auto& p) { return p.first == id; });
}

// --- test requests ---------------------------------------------------------------

void AdsManager::TestInterstitial() {
  // Moves the last ad far into the past so that the interval is over. As userWanted is false, the
  // level, after-reward and readiness checks still apply.
  LastTimeShowAd = DateTime::FromCalendar(1999, 1, 1);
  TotalTimePlay = 9999;
  ShowInterstitial(
      [](AdEvent e) { Log::Info(std::string("Test Interstitial: ") + AdEventName(e)); },
      "TestInterstitialName", "TestInterstitialId", false);
}

void AdsManager::TestVideoReward() {
  LastTimeShowAd = DateTime::FromCalendar(1999, 1, 1);
  TotalTimePlay = 9999;
  ShowVideoReward([](AdEvent e) { Log::Info(std::string("Test VideoReward: ") + AdEventName(e)); },
                  "TestVideoRewardName", "TestVideoRewardId");
}

void AdsManager::ResetStatics() {
  instance_ = nullptr;
  isInit = false;
  LastTimeShowAd = DateTime::MinValue();
  latestAdsIsReward = false;
  isAdShowing = false;
  isShowCheckAOA = false;
  TotalTimePlay = 0;
  TotalSuccess = 0;
  currentType = AdType::Interstitial;
  currentEvent = AdEvent::Load;
  currentPlacement.clear();
  currentItem.clear();
  // Listeners are dropped and numbering restarts, so an id from before the reset must be
  // discarded: it could match a newer listener.
  onStateChanged_.clear();
  nextListener_ = 0;
}

}  // namespace hs
