/*
 * Routes full-screen ad requests to the selected network adapter and keeps the pacing and status
 * state for the whole process. Awake registers the component; the network is then started either
 * from Start or from the data-loaded callback, depending on initAtStart. A request runs through
 * its checks in order and reaches the adapter's Show only when they pass. Reported outcomes come
 * back through SetStatus, which moves the pacing clock and informs the listeners. This state is
 * static and outlives the component.
 */
#include "game/ads/AdsManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Reachability.h"
#include "game/ads/AdNetworks.h"
#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/services/AnalyticsManager.h"

namespace hs {

// --- lifecycle -------------------------------------------------------------------

void AdsManager::Awake() {
  // The component that woke last is the one the static operations use.
  instance_ = this;
  DataManager::AddOnDataLoaded([this] { OnDataLoaded(); }, this);
}

void AdsManager::Start() {
  if (Button* b = interstitialButton.get()) b->onClick.AddListener([] { TestInterstitial(); });
  if (Button* b = videoRewarded.get()) b->onClick.AddListener([] { TestVideoReward(); });
  // isInit outlives the component, so a later scene with its own facade does not start the network
  // again.
  if (initAtStart && Util::InternetConnection() && !isInit) Init();
}

void AdsManager::OnDestroy() {
  // A newer component may have registered itself meanwhile; its registration must survive this
  // one's destruction.
  if (instance_.get() == this) instance_ = nullptr;
}

void AdsManager::OnDataLoaded() {
  // Start handles this setting, so only one of the two paths starts the network.
  if (initAtStart) return;
  if (!Util::InternetConnection())
    AnalyticsManager::LogEvent("no_internet");
  else if (!isInit)
    Init();
}

namespace {
void NotImplemented(const std::string& network, const Object* context) {
  Log::Error("[AdsManager] the ad network " + network + " is not implemented", context);
}
}  // namespace

void AdsManager::Init() {
  AdsManager* self = instance();
  if (!self) {
    Log::Error("[AdsManager] NULL");
    return;
  }
  AdNetworkAdapter* network = Adapter();
  if (!network || !network->Implemented()) {
    NotImplemented(AdNetwork(), self);
    return;
  }
  // Must come before the start, so that the adapter's component exists when Init reaches it.
  network->ProvideComponent(*self);
  if (network->StartDelay() > 0)
    self->StartRoutine(self->InitAfterDelay(network->Name(), network->StartDelay()));
  else
    network->Init(IsDebugMode());
  // Means that the start was handed over, not that the network is up: it is already true during a
  // start delay. It opens InterLoad and RewardLoad; an unimplemented network returns earlier and
  // leaves it false.
  isInit = true;
}

// The name is taken by value because the routine goes on after the caller's arguments are gone.
Routine AdsManager::InitAfterDelay(std::string network, float seconds) {
  co_await WaitSeconds(seconds);
  // Looked up again after the wait, since the adapter may have been removed during it and a kept
  // pointer would dangle.
  if (AdNetworkAdapter* n = AdNetworks::Find(network)) n->Init(IsDebugMode());
}

// --- settings and shortcuts ------------------------------------------------------

std::string AdsManager::AdNetwork() {
  AdsManager* self = instance();
  if (!self) return "DIRECT_NETWORK";
  if (networkOverride) return *networkOverride;
  return Application::platform() == RuntimePlatform::Editor ? self->devAdNetWork : self->adNetWork;
}

AdNetworkAdapter* AdsManager::Adapter() { return AdNetworks::Find(AdNetwork()); }

bool AdsManager::OverrideNetwork(const std::string& option) {
  AdNetworkAdapter* network = AdNetworks::FindByOption(option);
  if (!network) return false;
  // The name is stored, not the option, because Adapter searches by name. An unknown option
  // returns earlier and leaves any previous override in force.
  networkOverride = network->Name();
  return true;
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
  // Zero stands for no stage; it fails the level rule in ShowInterstitial whenever
  // levelPlayToShowAds is 0 or more.
  return stage ? stage->level : 0;
}

bool AdsManager::IsConnected() {
  return Reachability::Current() != NetworkReachability::NotReachable;
}

void AdsManager::Deliver(const AdCallback& callback, AdEvent event) {
  if (callback) callback(event);
}

// --- requests --------------------------------------------------------------------

void AdsManager::ShowInterstitial(AdCallback callback, const std::string& placement,
                                  const std::string& item, bool userWanted) {
  // Set before any check, so refused requests raise it too.
  isAdShowing = true;
  if (!instance()) {
    Log::Error("[AdsManager] NULL");
    Deliver(callback, AdEvent::NotAvailable);
    return;
  }
  if (!userWanted) {
    GameConfig* config = gameConfig();
    // All three conditions must hold. With timePlayToShowAds at 60, an ad recorded at 12:00:00
    // blocks requests up to and including 12:01:00. With levelPlayToShowAds at 3, level 3 gives 2
    // and fails, while level 4 gives 3 and passes. IsTimeToShowAds also demands user data and logs
    // its verdict.
    bool pass = IsTimeToShowAds() && config &&
                LastTimeShowAd.AddSeconds(config->timePlayToShowAds) < DateTime::Now() &&
                CurrentLevel() - 1 >= config->levelPlayToShowAds;
    if (!pass) {
      Deliver(callback, AdEvent::NotTimeToShow);
      return;
    }
    // Tested after the pacing rules, so the flag is spent only by a request that would otherwise
    // have gone on; one that came too early leaves it set.
    if (latestAdsIsReward) {
      latestAdsIsReward = false;
      Deliver(callback, AdEvent::NotTimeToShow);
      return;
    }
  }
  // A negative answer also asks for a load, so a later request may find an ad.
  if (!InterstitialIsReady()) {
    Deliver(callback, AdEvent::NotAvailable);
    SetStatus(AdType::Interstitial, AdEvent::NotAvailable, placement, item);
    return;
  }
  ShowNoticeOnLoading();
  AdNetworkAdapter* network = Adapter();
  if (!network || !network->Implemented()) {
    Deliver(callback, AdEvent::NotAvailable);
    return;
  }
  // Raised before the handover because the outcome may arrive before Show returns.
  isShowCheckAOA = true;
  // The callback is moved away here and must not be used afterwards. The adapter may wait up to 1
  // s for readiness, against 3 s for a rewarded ad.
  network->Show(AdType::Interstitial, std::move(callback), placement, item, 1.0f);
}

// Rewarded requests skip the pacing rules. Readiness is not tested here either; the adapter waits
// for it within the time it is given.
void AdsManager::ShowVideoReward(AdCallback callback, const std::string& placement,
                                 const std::string& item) {
  if (!instance()) {
    Log::Error("[AdsManager] NULL");
    Deliver(callback, AdEvent::NotAvailable);
    return;
  }
  if (!IsConnected()) {
    Log::Info(
        "Connection Error - Failed to connect to server. Please check your internet connection "
        "and try again!");
    // Listeners hear of the status before the requester does; ShowInterstitial's not-ready branch
    // uses the opposite order.
    SetStatus(AdType::VideoReward, AdEvent::NotInternet, placement, item);
    Deliver(callback, AdEvent::NotInternet);
    return;
  }
  ShowNoticeOnLoading();
  AdNetworkAdapter* network = Adapter();
  if (!network) {
    Deliver(callback, AdEvent::NotAvailable);
    return;
  }
  if (!network->Implemented()) {
    NotImplemented(network->Name(), instance());
    return;
  }
  isShowCheckAOA = true;
  network->Show(AdType::VideoReward, std::move(callback), placement, item, 3.0f);
}

bool AdsManager::InterstitialIsReady() {
  AdNetworkAdapter* network = Adapter();
  if (!network || !network->Implemented()) return false;
  if (network->IsReady(AdType::Interstitial)) return true;
  // The query has a side effect: each negative answer from an implemented network requests a load,
  // once Init has run.
  InterLoad();
  return false;
}

bool AdsManager::VideoRewaredIsReady() {
  // On the Editor platform the answer does not depend on the adapter, so it says nothing about a
  // loaded ad.
  if (Application::platform() == RuntimePlatform::Editor) return true;
  AdNetworkAdapter* network = Adapter();
  if (!network || !network->Implemented()) return false;
  if (network->IsReady(AdType::VideoReward)) return true;
  RewardLoad();
  return false;
}

void AdsManager::InterLoad() {
  if (!isInit) return;
  if (AdNetworkAdapter* network = Adapter()) network->Load(AdType::Interstitial);
}

void AdsManager::RewardLoad() {
  if (!isInit) return;
  if (AdNetworkAdapter* network = Adapter()) network->Load(AdType::VideoReward);
}

bool AdsManager::IsTimeToShowAds() {
  GameConfig* config = gameConfig();
  if (!userData() || !config) return false;
  // The comparison is strict, so the exact end of the interval still counts as too early.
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
  // An interstitial restarts the pacing clock both on success and on closing, so the interval runs
  // from whichever is reported last. Rewarded ads leave the clock alone.
  if (event == AdEvent::Close && type == AdType::Interstitial) LastTimeShowAd = DateTime::Now();
  if (event == AdEvent::Success) {
    if (type == AdType::Interstitial) LastTimeShowAd = DateTime::Now();
    // Applies to every type, so a rewarded success also clears the play time and raises the count.
    TotalTimePlay = 0;
    ++TotalSuccess;
  }
  // Listeners may add or remove listeners.
  auto listeners = onStateChanged_;
  // Works on the copy: a listener removed during this round is still called, and one added waits
  // for the next status.
  for (auto& [id, fn] : listeners)
    if (fn) fn(currentType, currentEvent, currentPlacement, currentItem);
  Log::Info(std::string(AdTypeName(type)) + " " + AdEventName(event) + " " + placement + " " +
            item);
}

void AdsManager::ShowNoticeOnLoading() { Log::Info("Time to show ads... please wait!"); }

void AdsManager::ShowNoticeOnFail(AdEvent event) {
  // Only these three outcomes are logged; others, such as Cancel, pass silently.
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
  // Ids start at 1, so 0 is never handed out and can mark "no listener".
  onStateChanged_.emplace_back(++nextListener_, std::move(fn));
  return nextListener_;
}

void AdsManager::RemoveOnStateChanged(int id) {
  std::erase_if(onStateChanged_, [id](const auto& p) { return p.first == id; });
}

// --- test requests ---------------------------------------------------------------

void AdsManager::TestInterstitial() {
  // A date far in the past lets the interval count as elapsed. The request is still a paced one,
  // so the level rule and latestAdsIsReward can refuse it.
  LastTimeShowAd = DateTime::FromCalendar(1999, 1, 1);
  TotalTimePlay = 9999;
  ShowInterstitial(
      [](AdEvent e) { Log::Info(std::string("Test Interstitial: ") + AdEventName(e)); },
      "TestInterstitialName", "TestInterstitialId", false);
}

void AdsManager::TestVideoReward() {
  // The rewarded request never reads this clock; the effect shows in the next paced interstitial,
  // which finds its interval elapsed.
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
  onStateChanged_.clear();
  // Numbering begins again at 1, so an id from before the reset could remove a listener added
  // after it.
  nextListener_ = 0;
}

}  // namespace hs
