/*
 * Plays an ad network's part for interstitials, rewarded ads and banners. A full-screen unit goes
 * from Idle through Loading and Ready to Showing, then back to Idle when its panel closes or a
 * step fails, so each showing needs its own load. Delays run through HouseAdCore::After, and
 * results go to subscribers through Notify instead of return values. Callbacks that outlive a call
 * remember the epoch they were made in and do nothing once Reset has raised it.
 */
#include "engine/services/HouseAdNetwork.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Reachability.h"
#include "engine/services/HouseAdConfig.h"
#include "engine/services/HouseAdCore.h"
#include "engine/services/HouseAdPanel.h"

namespace hs {
namespace {

// Hands a notification to the network's thread. The subscriber is copied now,
// on the main thread, so that the thread shares nothing with the game but the
// notification itself.
template <class F, class... A>
void Notify(const F& f, A... args) {
  // An event without a subscriber is dropped here, before anything is posted. The arguments are
  // taken by value and copied into the closure, so later changes to the caller's objects do not
  // reach the subscriber.
  if (!f) return;
  HouseAdCore::Get().notifier().Post([f, args...] { f(args...); });
}

bool Offline() { return Reachability::Current() == NetworkReachability::NotReachable; }

// The house ads take turns.
const std::string& Pick(const std::vector<std::string>& list, int n) {
  // Static, because the function returns a reference that must stay valid after it returns.
  static const std::string none;
  // With four entries, n = 5 picks index 1; a list of one entry gives that entry each time.
  return list.empty() ? none : list[static_cast<size_t>(n) % list.size()];
}

// Full-screen ads and banners share this count, so the artwork rotates across both.
int gShown = 0;

}  // namespace

std::string HouseAdError::ToString() const {
  return "Code: " + std::to_string(code) + ", Message: " + message;
}

std::string HouseAdInfo::ToString() const {
  return "[AdInfo adUnitIdentifier: " + adUnitIdentifier + ", format: " + format +
         ", networkName: " + networkName + ", placement: " + placement + "]";
}

HouseAdNetwork& HouseAdNetwork::Instance() {
  static HouseAdNetwork network;
  return network;
}

void HouseAdNetwork::SetSdkKey(const std::string& key) { sdkKey_ = key; }

void HouseAdNetwork::SetInitializedListener(
    std::function<void(const HouseSdkConfiguration&)> listener) {
  initListener_ = std::move(listener);
}

// Starting takes initMs on the network clock. Calls made during that time are ignored, and without
// a key only an error is logged: the listener hears nothing.
void HouseAdNetwork::InitializeSdk() {
  if (initialized_) {
    // Asked again (a new game scene in the same process): say so again.
    Notify(initListener_, HouseSdkConfiguration{});
    return;
  }
  if (initializing_) return;
  if (sdkKey_.empty()) {
    Log::Error("[HouseAds] no SDK key is set; the ad network does not start");
    return;
  }
  initializing_ = true;
  long epoch = epoch_;
  HouseAdCore::Get().After(HouseAdConfig::Current().initMs / 1000.0, [this, epoch] {
    // A Reset during the delay raises epoch_; without this test the old work would mark the
    // freshly reset network as started.
    if (epoch != epoch_) return;
    initializing_ = false;
    initialized_ = true;
    Notify(initListener_, HouseSdkConfiguration{});
  });
}

// An empty id is refused even when the configured list is empty and so accepts all others.
bool HouseAdNetwork::KnownUnit(const std::string& unit) const {
  if (unit.empty()) return false;
  const auto& units = HouseAdConfig::Current().units;
  return units.empty() || std::find(units.begin(), units.end(), unit) != units.end();
}

HouseAdInfo HouseAdNetwork::Info(bool rewarded, const std::string& unit,
                                 const std::string& placement) const {
  HouseAdInfo info;
  info.adUnitIdentifier = unit;
  info.format = rewarded ? "REWARDED" : "INTER";
  info.placement = placement;
  return info;
}

// Only reports the failure. The unit's state is left alone, so a caller that has already moved it
// to Loading must put it back to Idle itself.
void HouseAdNetwork::FailLoad(bool rewarded, const std::string& unit, HouseAdError error) {
  if (verbose_) Log::Info("[HouseAds] load failed on " + unit + ": " + error.ToString());
  if (rewarded)
    Notify(reward_.loadFailed, unit, error);
  else
    Notify(inter_.loadFailed, unit, error);
}

bool HouseAdNetwork::IsInterstitialReady(const std::string& unit) const {
  auto it = interUnits_.find(unit);
  return it != interUnits_.end() && it->second.state == State::Ready;
}

bool HouseAdNetwork::IsRewardedAdReady(const std::string& unit) const {
  auto it = rewardUnits_.find(unit);
  return it != rewardUnits_.end() && it->second.state == State::Ready;
}

void HouseAdNetwork::LoadInterstitial(const std::string& unit) { Load(false, unit); }
void HouseAdNetwork::LoadRewardedAd(const std::string& unit) { Load(true, unit); }
void HouseAdNetwork::ShowInterstitial(const std::string& unit, const std::string& placement) {
  Show(false, unit, placement);
}
void HouseAdNetwork::ShowRewardedAd(const std::string& unit, const std::string& placement) {
  Show(true, unit, placement);
}

// Counts the request even when it is refused. A refusal because of an unstarted network or an
// unknown unit is reported at once, without the load delay, and creates no unit entry.
void HouseAdNetwork::Load(bool rewarded, const std::string& unit) {
  ++loadRequests_;
  if (!initialized_) {
    FailLoad(rewarded, unit, {-5, "the ad network is not started"});
    return;
  }
  if (!KnownUnit(unit)) {
    FailLoad(rewarded, unit, {-6, "unknown ad unit \"" + unit + "\""});
    return;
  }
  // The first load of an id creates its entry here, in the Idle state.
  Unit& u = (rewarded ? rewardUnits_ : interUnits_)[unit];
  if (u.state != State::Idle) return;  // already loading, loaded or on screen
  u.state = State::Loading;
  // The callback keeps this number and compares it on arrival, so it can only complete the load it
  // was made for.
  long generation = ++u.generation;
  long epoch = epoch_;
  // The id is captured by copy, since the caller's string may be gone when the delay ends. The
  // unit is looked up again inside instead of being held by reference, because Reset clears the
  // maps.
  HouseAdCore::Get().After(HouseAdConfig::Current().loadMs / 1000.0, [=, this] {
    if (epoch != epoch_) return;
    Unit& now = (rewarded ? rewardUnits_ : interUnits_)[unit];
    if (now.generation != generation || now.state != State::Loading) return;
    const HouseAdConfig& c = HouseAdConfig::Current();
    HouseAdError error;
    // The order decides which error wins: a set fault hides a missing connection, and both come
    // before the fill draw. RollFill is therefore not called for loads that have already failed,
    // which leaves a seeded sequence unchanged.
    if (c.fault == AdFault::Load)
      error = {-1, "the load failed (fault set in the ad settings)"};
    else if (Offline())
      error = {-1009, "no network connection"};
    else if (!HouseAdCore::Get().RollFill())
      error = {204, "No Fill"};
    if (error.code != 0) {
      // Back to Idle before the failure is posted, so a subscriber that asks for another load is
      // not turned away by the state test in Load.
      now.state = State::Idle;
      FailLoad(rewarded, unit, error);
      return;
    }
    now.state = State::Ready;
    if (verbose_) Log::Info("[HouseAds] loaded " + unit);
    if (rewarded)
      Notify(reward_.loaded, unit, Info(true, unit, {}));
    else
      Notify(inter_.loaded, unit, Info(false, unit, {}));
  });
}

// Needs a unit in the Ready state; an unknown, loading or already showing one gets displayFailed
// with -23 and keeps its state. Once past that test the loaded ad is used up, even if it cannot be
// displayed.
void HouseAdNetwork::Show(bool rewarded, const std::string& unit, const std::string& placement) {
  auto& units = rewarded ? rewardUnits_ : interUnits_;
  HouseAdInfo info = Info(rewarded, unit, placement);
  auto displayFailed = [&](HouseAdError error) {
    if (rewarded)
      Notify(reward_.displayFailed, unit, error, info);
    else
      Notify(inter_.displayFailed, unit, error, info);
  };
  auto it = units.find(unit);
  if (it == units.end() || it->second.state != State::Ready) {
    displayFailed({-23, "the ad is not ready"});
    return;
  }
  const HouseAdConfig& c = HouseAdConfig::Current();
  if (c.fault == AdFault::Display) {
    it->second.state = State::Idle;  // the ad is spent
    displayFailed({-24, "the ad failed to display (fault set in the ad settings)"});
    return;
  }
  Transform* layer = HouseAdCore::Get().Layer();
  if (!layer) {
    it->second.state = State::Idle;
    displayFailed({-24, "there is no screen to show the ad on"});
    return;
  }
  // Set before the panel opens, so a second show of the same unit fails as not ready and Load
  // ignores the unit until the panel closes.
  it->second.state = State::Showing;
  long epoch = epoch_;
  HouseAdPanel::Callbacks cb;
  if (rewarded) {
    // The reward is posted when the countdown ends, not when the ad closes. An ad skipped early
    // sends hidden without receivedReward, so hidden alone does not mean the reward was earned.
    cb.countdownDone = [this, unit, info, epoch] {
      if (epoch == epoch_) Notify(reward_.receivedReward, unit, HouseAdReward{}, info);
    };
  }
  cb.clicked = [this, rewarded, unit, info, epoch] {
    if (epoch != epoch_) return;
    if (rewarded)
      Notify(reward_.clicked, unit, info);
    else
      Notify(inter_.clicked, unit, info);
  };
  // Frees the unit for the next Load before hidden is posted. No load is started from here.
  cb.closed = [this, rewarded, unit, info, epoch] {
    if (epoch != epoch_) return;
    (rewarded ? rewardUnits_ : interUnits_)[unit].state = State::Idle;
    if (rewarded)
      Notify(reward_.hidden, unit, info);
    else
      Notify(inter_.hidden, unit, info);
  };
  // One number serves both lists, so each advances by one per ad; with four artworks and one line,
  // the line repeats while the picture changes.
  int n = gShown++;
  HouseAdPanel::Open(layer,
                     rewarded ? HouseAdPanel::Kind::Rewarded : HouseAdPanel::Kind::Interstitial,
                     rewarded ? c.rewardedSeconds : c.interstitialSeconds, Pick(c.art, n),
                     Pick(c.lines, n), std::move(cb));
  if (rewarded)
    Notify(reward_.displayed, unit, info);
  else
    Notify(inter_.displayed, unit, info);
}

// Creates the entry or updates an existing one, keeping its colour and its requested flag.
void HouseAdNetwork::CreateBanner(const std::string& unit, HouseBannerPosition position) {
  banners_[unit].position = position;
}

// This also creates the entry if there is none. The colour is read when the strip opens, so a
// change made later does not repaint a banner already on screen.
void HouseAdNetwork::SetBannerBackgroundColor(const std::string& unit, Color color) {
  banners_[unit].background = color;
}

void HouseAdNetwork::ShowBanner(const std::string& unit) {
  auto it = banners_.find(unit);
  if (it == banners_.end()) {
    Log::Warning("[HouseAds] ShowBanner: no banner was created on " + unit);
    return;
  }
  if (!initialized_ || !KnownUnit(unit) || it->second.requested) return;
  // Stays set after a fill, so repeated ShowBanner calls neither load again nor replace the strip.
  it->second.requested = true;
  long epoch = epoch_;
  HouseAdCore::Get().After(HouseAdConfig::Current().loadMs / 1000.0, [this, unit, epoch] {
    if (epoch != epoch_) return;
    const HouseAdConfig& c = HouseAdConfig::Current();
    // The same tests as for a full-screen load, but a banner has no subscribers: a miss shows up
    // only in the verbose log.
    if (c.fault == AdFault::Load || Offline() || !HouseAdCore::Get().RollFill()) {
      banners_[unit].requested = false;  // a later ShowBanner tries again
      if (verbose_) Log::Info("[HouseAds] the banner on " + unit + " did not fill");
      return;
    }
    Transform* layer = HouseAdCore::Get().Layer();
    if (!layer) return;
    const Banner& b = banners_[unit];
    int n = gShown++;
    HouseAdBanner::Open(layer, c.bannerHeight, Pick(c.art, n), Pick(c.lines, n), b.background.r,
                        b.background.g, b.background.b);
  });
}

bool HouseAdNetwork::IsBannerShowing() const { return HouseAdBanner::Current() != nullptr; }

void HouseAdNetwork::ShowMediationDebugger() {
  const HouseAdConfig& c = HouseAdConfig::Current();
  std::string line = "[HouseAds] debugger: started " + std::string(initialized_ ? "yes" : "no") +
                     ", fill " + std::to_string(c.fillRate) + ", load " + std::to_string(c.loadMs) +
                     " ms, fault " + HouseAdConfig::FaultName(c.fault);
  for (const auto& [unit, u] : interUnits_)
    line += ", inter " + unit + (u.state == State::Ready ? " ready" : " not ready");
  for (const auto& [unit, u] : rewardUnits_)
    line += ", rewarded " + unit + (u.state == State::Ready ? " ready" : " not ready");
  Log::Info(line);
}

void HouseAdNetwork::Reset() {
  // The epoch is raised, not cleared, so that callbacks made before the reset no longer match it.
  // Panels already open stay on screen, but their callbacks fall silent.
  ++epoch_;
  sdkKey_.clear();
  initListener_ = nullptr;
  initialized_ = initializing_ = verbose_ = false;
  loadRequests_ = 0;
  inter_ = {};
  reward_ = {};
  interUnits_.clear();
  rewardUnits_.clear();
  banners_.clear();
  gShown = 0;
}

}  // namespace hs
