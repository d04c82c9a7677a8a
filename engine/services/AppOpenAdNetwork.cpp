/*
 * Simulates an app-open ad network with timers and a house-ad panel. Load waits, runs its checks
 * and hands over an ad stamped with the network's current epoch; Show opens the panel once and
 * reports what happened. Answers go through Notify, so handlers run on the notifier thread and not
 * inside the calling method. Reset raises the epoch, which silences timers and panels started
 * before it.
 */
#include "engine/services/AppOpenAdNetwork.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Reachability.h"
#include "engine/services/HouseAdConfig.h"
#include "engine/services/HouseAdCore.h"
#include "engine/services/HouseAdPanel.h"

namespace hs {
namespace {

template <class F, class... A>
void Notify(const F& f, A... args) {
  if (!f) return;
  // The handler and its arguments are copied into the queued call, since the caller's own may be
  // gone by the time it runs.
  HouseAdCore::Get().notifier().Post([f, args...] { f(args...); });
}

int gAppOpenShown = 0;

}  // namespace

AppOpenAdNetwork& AppOpenAdNetwork::Instance() {
  static AppOpenAdNetwork network;
  return network;
}

void AppOpenAdNetwork::Initialize(std::function<void()> done) {
  if (initialized_) {
    Notify(done);
    return;
  }
  initializing_ = true;
  long epoch = epoch_;
  HouseAdCore::Get().After(HouseAdConfig::Current().initMs / 1000.0, [this, epoch, done] {
    if (epoch != epoch_) return;
    initializing_ = false;
    initialized_ = true;
    Notify(done);
  });
}

void AppOpenAdNetwork::Load(const std::string& unit, AdOrientation /*orientation*/,
                            const AdRequest& /*request*/, LoadDone done) {
  ++loadRequests_;
  long epoch = epoch_;
  auto fail = [done](HouseAdError e) {
    Notify(done, std::shared_ptr<AppOpenAd>(), std::optional<HouseAdError>(std::move(e)));
  };
  const auto& units = HouseAdConfig::Current().units;
  // An empty units list accepts any unit that has a name.
  if (unit.empty() ||
      (!units.empty() && std::find(units.begin(), units.end(), unit) == units.end())) {
    fail({-6, "unknown ad unit \"" + unit + "\""});
    return;
  }
  // Loads do not wait for the start to finish, as with the phone SDK: a load
  // made before it simply takes the start's time as well.
  double wait = HouseAdConfig::Current().loadMs / 1000.0;
  // With loadMs 300 and initMs 200, a load made before the start has finished waits 0.5 s, one
  // made after it 0.3 s.
  if (!initialized_) wait += HouseAdConfig::Current().initMs / 1000.0;
  HouseAdCore::Get().After(wait, [this, unit, epoch, done, fail] {
    if (epoch != epoch_) return;
    const HouseAdConfig& c = HouseAdConfig::Current();
    if (c.fault == AdFault::Load)
      return fail({-1, "the load failed (fault set in the ad settings)"});
    if (Reachability::Current() == NetworkReachability::NotReachable)
      return fail({-1009, "no network connection"});
    // Rolled last, so loads refused for a fault or for lack of network use up no roll.
    if (!HouseAdCore::Get().RollFill()) return fail({204, "No Fill"});
    auto ad = std::make_shared<AppOpenAd>();
    ad->unit_ = unit;
    ad->epoch_ = epoch;
    Notify(done, ad, std::optional<HouseAdError>());
  });
}

void AppOpenAdNetwork::Reset() {
  ++epoch_;
  initialized_ = initializing_ = false;
  loadRequests_ = 0;
  gAppOpenShown = 0;
}

void AppOpenAd::Show() {
  const Events ev = events_;
  AppOpenAdNetwork& network = AppOpenAdNetwork::Instance();
  if (shown_) {
    Notify(ev.failedToPresent, HouseAdError{-25, "the ad was already shown"});
    return;
  }
  // Set before the checks below, so a show that fails to display uses the ad up as well.
  shown_ = true;
  const HouseAdConfig& c = HouseAdConfig::Current();
  if (c.fault == AdFault::Display) {
    Notify(ev.failedToPresent,
           HouseAdError{-24, "the ad failed to display (fault set in the ad settings)"});
    return;
  }
  Transform* layer = HouseAdCore::Get().Layer();
  if (!layer || epoch_ != network.epoch()) {
    Notify(ev.failedToPresent, HouseAdError{-24, "there is no screen to show the ad on"});
    return;
  }
  HouseAdPanel::Callbacks cb;
  long epoch = epoch_;
  cb.closed = [ev, epoch] {
    if (epoch == AppOpenAdNetwork::Instance().epoch()) Notify(ev.closed);
  };
  // Art and lines advance by the same count: with three pictures, four shows use 0, 1, 2 and 0
  // again. An empty list gives an empty string.
  int n = gAppOpenShown++;
  const std::string& art =
      c.art.empty() ? std::string() : c.art[static_cast<size_t>(n) % c.art.size()];
  const std::string& line =
      c.lines.empty() ? std::string() : c.lines[static_cast<size_t>(n) % c.lines.size()];
  HouseAdPanel::Open(layer, HouseAdPanel::Kind::AppOpen, c.appOpenSeconds, art, line,
                     std::move(cb));
  Notify(ev.presented);
  Notify(ev.impressionRecorded);
  // In millionths of the currency, so 1500 is 0.0015 USD.
  Notify(ev.paid, AdValue{"USD", 1500});
}

}  // namespace hs
