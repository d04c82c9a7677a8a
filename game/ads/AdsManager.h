#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdEvent.h"

namespace hs {

class AdNetworkAdapter;
class GameConfig;
class UserData;

// The one front through which the screens ask for full-screen ads. It decides
// whether an interstitial may be shown now (pacing), hands requests to the
// configured network adapter, answers readiness queries, records the last
// status the adapters report and starts the ad network. Every operation is
// static and works on the registered component; outcomes reach the optional
// callback (possibly before the call returns), nothing is shown by it.
class AdsManager : public Component {
  HS_COMPONENT(AdsManager)

 public:
  using AdCallback = std::function<void(AdEvent)>;
  using StateChanged =
      std::function<void(AdType, AdEvent, const std::string& placement, const std::string& item)>;

  // --- scene settings ---
  // The network (AdNetworks name) that serves the requests.
  std::string adNetWork = "DIRECT_NETWORK";
  // The network in developer mode (--dev), where the placeholder answers at once.
  std::string devAdNetWork = "ALT_NETWORK";
  bool initAtStart = true;
  bool useBanner = true;
  Ref<Button> interstitialButton;
  Ref<Button> videoRewarded;
  // Banner layout; no operation reads them (the adapter places the banner).
  float bannerHeight = 68;
  BannerPos bannerPos = BannerPos::BOTTOM;
  Ref<GameObject> bannerBackground;
  Ref<RectTransform> bannerParent;

  // The command line's choice of network (--ads-network), over the scene's.
  static inline std::optional<std::string> networkOverride;
  // --ads-network's value (a network's option name): false when none has it.
  static bool OverrideNetwork(const std::string& option);

  // --- process-wide state (memory only; every launch starts afresh) ---
  static inline bool isInit = false;
  static inline DateTime LastTimeShowAd = DateTime::MinValue();
  // Set by the screens after a rewarded success; the next paced request stands down once.
  static inline bool latestAdsIsReward = false;
  // Set by every ShowInterstitial; the screens' callbacks clear it.
  static inline bool isAdShowing = false;
  // Set when a full-screen ad goes to an adapter; the app-open manager spends it.
  static inline bool isShowCheckAOA = false;
  static inline float TotalTimePlay = 0;
  static inline int TotalSuccess = 0;
  static inline AdType currentType = AdType::Interstitial;
  static inline AdEvent currentEvent = AdEvent::Load;
  static inline std::string currentPlacement;
  static inline std::string currentItem;

  static AdsManager* instance() { return instance_.get(); }

  // --- requests ---
  static void ShowInterstitial(AdCallback callback, const std::string& placement,
                               const std::string& item, bool userWanted);
  static void ShowVideoReward(AdCallback callback, const std::string& placement,
                              const std::string& item);
  static bool InterstitialIsReady();
  static bool VideoRewaredIsReady();
  static void InterLoad();
  static void RewardLoad();
  static bool IsTimeToShowAds();
  static bool IsConnected();
  static void SetStatus(AdType type, AdEvent event, const std::string& placement,
                        const std::string& item);
  static void Init();
  static void ShowNoticeOnLoading();
  static void ShowNoticeOnFail(AdEvent event);

  // The network in use: the override, devAdNetWork in developer mode, else adNetWork.
  static std::string AdNetwork();
  // Its adapter; null when no network of that name is registered.
  static AdNetworkAdapter* Adapter();
  static bool UseBanner();
  static bool IsDebugMode() { return false; }
  static hs::UserData* userData();
  static hs::GameConfig* gameConfig();

  // Listeners raised after every recorded status; returns an id for removal.
  static int AddOnStateChanged(StateChanged fn);
  static void RemoveOnStateChanged(int id);

  // The test requests behind the optional buttons (also the developer keys).
  static void TestInterstitial();
  static void TestVideoReward();

  // Tests: the process-wide state back to its start.
  static void ResetStatics();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnDataLoaded();
  Routine InitAfterDelay(std::string network, float seconds);
  static void Deliver(const AdCallback& callback, AdEvent event);
  static int CurrentLevel();

  static inline Ref<AdsManager> instance_;
  static inline std::vector<std::pair<int, StateChanged>> onStateChanged_;
  static inline int nextListener_ = 0;
};

}  // namespace hs
