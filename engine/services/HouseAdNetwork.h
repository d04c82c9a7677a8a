#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Math.h"

namespace hs {

// An ad request's failure as the network reports it.
struct HouseAdError {
  int code = 0;
  std::string message;
  std::string ToString() const;
};

// The ad a notification is about.
struct HouseAdInfo {
  std::string adUnitIdentifier;
  std::string format;  // "INTER", "REWARDED", "BANNER"
  std::string networkName = "House";
  std::string placement;
  std::string ToString() const;
};

struct HouseAdReward {
  std::string label = "reward";
  int amount = 1;
};

struct HouseSdkConfiguration {
  bool isSuccessfullyInitialized = true;
  std::string countryCode = "ZZ";
};

enum class HouseBannerPosition { TopCenter, BottomCenter };

// The local ad mediation network: interstitials, rewarded ads and a banner,
// all house ads for the game itself. It behaves as a phone's mediation SDK:
// loads take time and may not fill (HouseAdConfig), a shown ad is a real
// full-screen panel over the game (HouseAdPanel), and every notification is
// delivered on the network's own thread (HouseAdCore's notifier), never on the caller's.
//
// Its operations are called on the main thread. Error codes: -1 the load
// failed (fault), 204 no fill, -5 the network is not started, -6 unknown ad
// unit, -1009 no network connection, -23 the ad is not ready, -24 the ad
// failed to display (fault).
class HouseAdNetwork {
 public:
  using UnitInfo = std::function<void(const std::string& unit, const HouseAdInfo& info)>;
  using UnitError = std::function<void(const std::string& unit, const HouseAdError& error)>;
  struct InterstitialEvents {
    UnitInfo loaded;
    UnitError loadFailed;
    UnitInfo displayed;
    std::function<void(const std::string&, const HouseAdError&, const HouseAdInfo&)> displayFailed;
    UnitInfo clicked;
    UnitInfo hidden;
  };
  struct RewardedEvents {
    UnitInfo loaded;
    UnitError loadFailed;
    UnitInfo displayed;
    std::function<void(const std::string&, const HouseAdError&, const HouseAdInfo&)> displayFailed;
    std::function<void(const std::string&, const HouseAdReward&, const HouseAdInfo&)>
        receivedReward;
    UnitInfo hidden;
    UnitInfo clicked;
  };

  static HouseAdNetwork& Instance();

  void SetSdkKey(const std::string& key);
  void SetInitializedListener(std::function<void(const HouseSdkConfiguration&)> listener);
  void InitializeSdk();
  bool IsInitialized() const { return initialized_; }

  // Replaces the format's subscribers (an empty set unsubscribes).
  void SetInterstitialEvents(InterstitialEvents events) { inter_ = std::move(events); }
  void SetRewardedEvents(RewardedEvents events) { reward_ = std::move(events); }

  bool IsInterstitialReady(const std::string& unit) const;
  void LoadInterstitial(const std::string& unit);
  void ShowInterstitial(const std::string& unit, const std::string& placement = {});
  bool IsRewardedAdReady(const std::string& unit) const;
  void LoadRewardedAd(const std::string& unit);
  void ShowRewardedAd(const std::string& unit, const std::string& placement = {});

  // The banner is loaded when shown; a filled banner is a strip at the bottom.
  void CreateBanner(const std::string& unit, HouseBannerPosition position);
  void SetBannerBackgroundColor(const std::string& unit, Color color);
  void ShowBanner(const std::string& unit);
  bool IsBannerShowing() const;

  // Developer aids: a summary of the network's state in the log.
  void ShowMediationDebugger();
  void SetVerboseLogging(bool on) { verbose_ = on; }

  // Counts for tests and the debugger.
  int loadRequests() const { return loadRequests_; }

  // Tests: forgets everything (call HouseAdCore::Reset too).
  void Reset();

 private:
  enum class State { Idle, Loading, Ready, Showing };
  struct Unit {
    State state = State::Idle;
    long generation = 0;  // a reset drops loads still under way
  };
  void Load(bool rewarded, const std::string& unit);
  void Show(bool rewarded, const std::string& unit, const std::string& placement);
  bool KnownUnit(const std::string& unit) const;
  void FailLoad(bool rewarded, const std::string& unit, HouseAdError error);
  HouseAdInfo Info(bool rewarded, const std::string& unit, const std::string& placement) const;

  std::string sdkKey_;
  std::function<void(const HouseSdkConfiguration&)> initListener_;
  bool initialized_ = false;
  bool initializing_ = false;
  bool verbose_ = false;
  int loadRequests_ = 0;
  InterstitialEvents inter_;
  RewardedEvents reward_;
  std::map<std::string, Unit> interUnits_, rewardUnits_;
  struct Banner {
    HouseBannerPosition position = HouseBannerPosition::BottomCenter;
    Color background{0, 0, 0, 1};
    bool requested = false;
  };
  std::map<std::string, Banner> banners_;
  long epoch_ = 0;
};

}  // namespace hs
