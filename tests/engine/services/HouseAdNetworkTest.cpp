// The local house-ad networks: loads take their time and fill at their rate,
// faults come as asked, a shown ad is a panel that counts down and closes, and
// every notification arrives on the network's own thread, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/SerialWorker.h"
#include "engine/core/Time.h"
#include "engine/platform/Reachability.h"
#include "engine/services/AppOpenAdNetwork.h"
#include "engine/services/HouseAdConfig.h"
#include "engine/services/HouseAdCore.h"
#include "engine/services/HouseAdNetwork.h"
#include "engine/services/HouseAdPanel.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

// What the network said, from whichever thread it said it.
struct Heard {
  // Guards both vectors, since listeners append on the notifier's thread while the test thread
  // reads. Add fills the two under one lock, so threads[i] delivered what[i] until one is cleared
  // alone, as the fault test does with `what`.
  std::mutex m;
  std::vector<std::string> what;
  std::vector<std::thread::id> threads;
  void Add(std::string s) {
    std::lock_guard lock(m);
    what.push_back(std::move(s));
    threads.push_back(std::this_thread::get_id());
  }
  std::vector<std::string> Items() {
    // The copy is made under the lock, so a test can index and compare it while more notifications
    // arrive.
    std::lock_guard lock(m);
    return what;
  }
};

// The core, both networks and the settings are process-wide, so each test starts and ends with
// Reset. `config` is only the fixture's copy: an edit reaches the networks once it goes through
// HouseAdConfig::Set.
class HouseAdNetworkTest : public test::HeadlessWorld {
 protected:
  void SetUp() override {
    // Must come before the settings below are installed, because Reset ends by putting the
    // defaults back.
    Reset();
    config.loadMs = 1000;
    config.initMs = 200;
    config.interstitialSeconds = 2;
    config.rewardedSeconds = 4;
    config.appOpenSeconds = 1;
    HouseAdConfig::Set(config);
  }
  void TearDown() override { Reset(); }
  static void Reset() {
    HouseAdCore::Get().Reset();
    HouseAdNetwork::Instance().Reset();
    AppOpenAdNetwork::Instance().Reset();
    // Overrides outlive a plain Set, so they are cleared separately; otherwise one test's override
    // would still win in the next.
    HouseAdConfig::ClearOverrides();
    HouseAdConfig::Set(HouseAdConfig{});
  }
  // A frame, then whatever the networks sent in it has been delivered.
  void AdStep(float seconds) {
    // Adding a half rounds to the nearest frame count, so a division that lands just under a whole
    // number loses no frame. With frames of 0.02 s, 0.3 s gives 15 even if the quotient comes out
    // as 14.99.
    int n = static_cast<int>(seconds / frameSeconds + 0.5f);
    for (int i = 0; i < n; ++i) {
      Frame();
      // Waiting inside the loop, not once after it, keeps deliveries in step with frames and lets
      // tests read `heard` right after AdStep.
      HouseAdCore::Get().notifier().WaitIdle();
    }
  }
  // A plain function pointer, so only lambdas without captures fit. Edits add up in `config` until
  // a test assigns a new one.
  void Configure(void (*edit)(HouseAdConfig&)) {
    edit(config);
    HouseAdConfig::Set(config);
  }
  // Starts the network and subscribes `heard` to both formats.
  void Start() {
    HouseAdNetwork& n = HouseAdNetwork::Instance();
    // The key has to be set before InitializeSdk: without one the network never starts.
    n.SetSdkKey("key");
    n.SetInitializedListener([this](const HouseSdkConfiguration&) { heard.Add("init"); });
    HouseAdNetwork::InterstitialEvents ie;
    ie.loaded = [this](const std::string& u, const HouseAdInfo&) { heard.Add("loaded " + u); };
    ie.loadFailed = [this](const std::string& u, const HouseAdError& e) {
      // The code goes into the text, so one string comparison checks the event, the unit and the
      // reason.
      heard.Add("loadFailed " + u + " " + std::to_string(e.code));
    };
    ie.displayed = [this](const std::string& u, const HouseAdInfo&) {
      heard.Add("displayed " + u);
    };
    ie.displayFailed = [this](const std::string& u, const HouseAdError& e, const HouseAdInfo&) {
      heard.Add("displayFailed " + u + " " + std::to_string(e.code));
    };
    ie.hidden = [this](const std::string& u, const HouseAdInfo&) { heard.Add("hidden " + u); };
    ie.clicked = [this](const std::string& u, const HouseAdInfo&) { heard.Add("clicked " + u); };
    n.SetInterstitialEvents(ie);
    // Only these four rewarded events are subscribed, so showing a rewarded ad adds nothing to
    // `heard` until it pays or closes.
    HouseAdNetwork::RewardedEvents re;
    re.loaded = [this](const std::string& u, const HouseAdInfo&) { heard.Add("loaded " + u); };
    re.loadFailed = [this](const std::string& u, const HouseAdError& e) {
      heard.Add("loadFailed " + u + " " + std::to_string(e.code));
    };
    re.receivedReward = [this](const std::string& u, const HouseAdReward&, const HouseAdInfo&) {
      heard.Add("reward " + u);
    };
    re.hidden = [this](const std::string& u, const HouseAdInfo&) { heard.Add("hidden " + u); };
    n.SetRewardedEvents(re);
    n.InitializeSdk();
    // Outlasts the 200 ms initMs from SetUp.
    AdStep(0.3f);
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(n.IsInitialized());
  }

  HouseAdConfig config;
  Heard heard;
};

TEST_F(HouseAdNetworkTest, NotificationsComeOnTheNetworksThreadInOrder) {
  SerialWorker::UseInline(false);  // as in a window (the manual clock runs them inline)
  Start();
  HouseAdNetwork& n = HouseAdNetwork::Instance();
  n.LoadInterstitial("inter");
  AdStep(0.5f);
  EXPECT_FALSE(n.IsInterstitialReady("inter")) << "a load takes its time";
  // 0.5 s and 0.6 s fall on either side of the 1000 ms load: not ready at 0.5, ready at 1.1.
  AdStep(0.6f);
  ASSERT_TRUE(n.IsInterstitialReady("inter"));
  n.ShowInterstitial("inter", "level_7");
  ASSERT_NE(HouseAdPanel::Current(), nullptr);
  HouseAdPanel::Current()->Click();
  // The interstitial counts down for 2 s and ignores Close before that.
  AdStep(2.1f);
  ASSERT_TRUE(HouseAdPanel::Current()->closable());
  HouseAdPanel::Current()->Close();
  AdStep(0.1f);
  EXPECT_EQ(HouseAdPanel::Current(), nullptr);
  EXPECT_EQ(heard.Items(), (std::vector<std::string>{"init", "loaded inter", "displayed inter",
                                                     "clicked inter", "hidden inter"}));
  // Read without the lock: the last AdStep waited until the notifier was idle, so nothing is still
  // appending.
  for (auto id : heard.threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(HouseAdNetworkTest, AStartAskedForAgainIsAnsweredAgain) {
  Start();
  HouseAdNetwork::Instance().InitializeSdk();
  // Shorter than the 200 ms start time, so the second answer must come without a second start-up
  // wait.
  AdStep(0.1f);
  EXPECT_EQ(heard.Items(), (std::vector<std::string>{"init", "init"}));
}

TEST_F(HouseAdNetworkTest, FaultsAndFillAreReportedAsTheSdkWould) {
  struct Case {
    const char* name;
    void (*setup)(HouseAdConfig&);
    bool offline;
    std::string expect;
  } cases[] = {
      {"no fill", [](HouseAdConfig& c) { c.fillRate = 0; }, false, "loadFailed inter 204"},
      {"load fault", [](HouseAdConfig& c) { c.fault = AdFault::Load; }, false,
       "loadFailed inter -1"},
      {"offline", [](HouseAdConfig&) {}, true, "loadFailed inter -1009"},
      {"fills", [](HouseAdConfig&) {}, false, "loaded inter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    // Starts from the defaults again, so one case's fault or fill rate does not carry into the
    // next.
    config = HouseAdConfig{};
    config.loadMs = 500;
    config.initMs = 0;
    Configure(c.setup);
    heard.what.clear();
    Start();
    // Forced after Start, so only the load meets the offline state.
    Reachability::Force(c.offline ? NetworkReachability::NotReachable
                                  : NetworkReachability::ReachableViaLocalAreaNetwork);
    HouseAdNetwork::Instance().LoadInterstitial("inter");
    AdStep(0.6f);
    // Put back before the assertions, since a failing ASSERT_EQ leaves the test at once and would
    // keep the network offline for later ones.
    Reachability::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
    auto items = heard.Items();
    // "init" from Start, then the single outcome of the load.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1], c.expect);
  }
}

TEST_F(HouseAdNetworkTest, LoadsNeedAStartedNetworkAndAKnownUnit) {
  HouseAdNetwork& n = HouseAdNetwork::Instance();
  HouseAdNetwork::InterstitialEvents ie;
  ie.loadFailed = [this](const std::string& u, const HouseAdError& e) {
    heard.Add(u + " " + std::to_string(e.code));
  };
  n.SetInterstitialEvents(ie);
  n.LoadInterstitial("inter");  // not started
  n.InitializeSdk();            // no key: never starts
  AdStep(0.5f);
  EXPECT_FALSE(n.IsInitialized());
  Configure([](HouseAdConfig& c) { c.units = {"inter"}; });
  n.SetSdkKey("key");
  n.InitializeSdk();
  AdStep(0.3f);
  n.LoadInterstitial("other");
  n.LoadInterstitial("");
  // Far less than the load time: refused units are answered without waiting for it.
  AdStep(0.1f);
  // -5 is the load before the start, -6 a unit outside `units`. The empty unit name leaves the
  // leading space in the last entry.
  EXPECT_EQ(heard.Items(), (std::vector<std::string>{"inter -5", "other -6", " -6"}));
}

TEST_F(HouseAdNetworkTest, RewardedPanelPaysAtTheEndOfItsCountdownAndASkipPaysNothing) {
  Start();
  HouseAdNetwork& n = HouseAdNetwork::Instance();
  n.LoadRewardedAd("reward");
  AdStep(1.1f);
  n.ShowRewardedAd("reward", "hint_3");
  HouseAdPanel* panel = HouseAdPanel::Current();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->closable()) << "a rewarded ad can be skipped";
  // The countdown runs on unscaled time: a frozen game does not stop it.
  Time::timeScale(0);
  AdStep(3.9f);
  // At 3.9 s of 4 only "init" and "loaded reward" have been heard.
  EXPECT_EQ(heard.Items().size(), 2u);
  AdStep(0.2f);
  // The reward arrives at 4.1 s with the panel still open, so it comes before "hidden" and does
  // not depend on closing.
  EXPECT_EQ(heard.Items().back(), "reward reward");
  HouseAdPanel::Current()->Close();
  AdStep(0.1f);
  EXPECT_EQ(heard.Items().back(), "hidden reward");

  // Second ad, skipped early: no reward, just hidden.
  n.LoadRewardedAd("reward");
  AdStep(1.1f);
  n.ShowRewardedAd("reward", "hint_3");
  AdStep(1);
  HouseAdPanel::Current()->Close();
  // Runs past the 3 s that were left of the countdown, so a reward paid late would show up in the
  // count below.
  AdStep(5);
  auto items = heard.Items();
  EXPECT_EQ(std::count(items.begin(), items.end(), "reward reward"), 1);
  EXPECT_EQ(items.back(), "hidden reward");
}

TEST_F(HouseAdNetworkTest, InterstitialClosesOnlyAfterItsCountdownAndADisplayFaultShowsNothing) {
  Start();
  HouseAdNetwork& n = HouseAdNetwork::Instance();
  n.LoadInterstitial("inter");
  AdStep(1.1f);
  n.ShowInterstitial("inter");
  HouseAdPanel* panel = HouseAdPanel::Current();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->closable());
  panel->Close();  // too early: ignored
  AdStep(1);
  EXPECT_EQ(HouseAdPanel::Current(), panel);
  EXPECT_FALSE(n.IsInterstitialReady("inter")) << "the shown ad is spent";

  // 1 s and 1.1 s make 2.1 s, past the 2 s countdown, so this time Close takes effect.
  AdStep(1.1f);
  panel->Close();
  AdStep(0.1f);
  Configure([](HouseAdConfig& c) { c.fault = AdFault::Display; });
  n.LoadInterstitial("inter");
  AdStep(1.1f);
  n.ShowInterstitial("inter");
  AdStep(0.1f);
  EXPECT_EQ(HouseAdPanel::Current(), nullptr);
  // -24 means a loaded ad failed to display; -23 below means there was none to show. Getting -23
  // next proves that the failed display used the ad up.
  EXPECT_EQ(heard.Items().back(), "displayFailed inter -24");
  n.ShowInterstitial("inter");  // nothing loaded now
  AdStep(0.1f);
  EXPECT_EQ(heard.Items().back(), "displayFailed inter -23");
}

TEST_F(HouseAdNetworkTest, BannerIsAStripAtTheBottomWhenItFills) {
  Start();
  HouseAdNetwork& n = HouseAdNetwork::Instance();
  n.CreateBanner("banner", HouseBannerPosition::BottomCenter);
  n.SetBannerBackgroundColor("banner", Color{0, 0, 0, 1});
  // Asked for before the banner has filled: the request is held, and the strip appears once the 1
  // s load is done, between 0.9 s and 1.1 s.
  n.ShowBanner("banner");
  AdStep(0.9f);
  EXPECT_FALSE(n.IsBannerShowing());
  AdStep(0.2f);
  ASSERT_TRUE(n.IsBannerShowing());
  auto* rect = HouseAdBanner::Current()->GetComponent<RectTransform>();
  ASSERT_NE(rect, nullptr);
  // Both vertical anchors at 0 tie the strip to the bottom edge, so its height is the configured
  // one and does not stretch with the screen.
  EXPECT_EQ(rect->anchorMin().y, 0);
  EXPECT_EQ(rect->anchorMax().y, 0);
  EXPECT_FLOAT_EQ(rect->size().y, HouseAdConfig::Current().bannerHeight);
}

TEST_F(HouseAdNetworkTest, CommandLineOverridesWinOverTheSettings) {
  HouseAdConfig::OverrideFillRate(0.25);
  HouseAdConfig::OverrideLoadMs(42);
  HouseAdConfig::OverrideFault(AdFault::Display);
  // Set after the overrides, to show that the order does not matter. The 0.9 is kept underneath
  // and comes back once they are cleared.
  Configure([](HouseAdConfig& c) { c.fillRate = 0.9; });
  EXPECT_DOUBLE_EQ(HouseAdConfig::Current().fillRate, 0.25);
  EXPECT_EQ(HouseAdConfig::Current().loadMs, 42);
  EXPECT_EQ(HouseAdConfig::Current().fault, AdFault::Display);
  HouseAdConfig::ClearOverrides();
  EXPECT_DOUBLE_EQ(HouseAdConfig::Current().fillRate, 0.9);
  AdFault f;
  EXPECT_FALSE(HouseAdConfig::ParseFault("sometimes", &f));
}

TEST_F(HouseAdNetworkTest, AppOpenAdLoadsShowsAndReportsItsFiveNotifications) {
  AppOpenAdNetwork& n = AppOpenAdNetwork::Instance();
  // Written by the load callback on the notifier's thread, so `m` guards it and the test copies it
  // out under the lock.
  std::shared_ptr<AppOpenAd> ad;
  std::mutex m;
  n.Initialize([this] { heard.Add("init"); });
  n.Load("aoa", AdOrientation::Portrait, AdRequest{},
         [&](std::shared_ptr<AppOpenAd> a, const std::optional<HouseAdError>& e) {
           std::lock_guard lock(m);
           ad = a;
           heard.Add(e ? "error" : "loaded");
         });
  // Load was asked for without waiting for the start; 1.3 s covers the 0.2 s start and the 1 s
  // load one after the other.
  AdStep(1.3f);
  std::shared_ptr<AppOpenAd> loaded;
  {
    std::lock_guard lock(m);
    loaded = ad;
  }
  ASSERT_NE(loaded, nullptr);
  AppOpenAd::Events ev;
  ev.presented = [this] { heard.Add("presented"); };
  ev.impressionRecorded = [this] { heard.Add("impression"); };
  ev.paid = [this](const AdValue&) { heard.Add("paid"); };
  ev.closed = [this] { heard.Add("closed"); };
  ev.failedToPresent = [this](const HouseAdError&) { heard.Add("failed"); };
  // Set before Show, so that "presented" has a listener when it is sent.
  loaded->SetEvents(ev);
  loaded->Show();
  AdStep(1.1f);
  HouseAdPanel::Current()->Close();
  AdStep(0.1f);
  // The test still holds the spent ad, and showing it again is answered with "failed", the last
  // entry expected below.
  loaded->Show();  // an ad shows once
  AdStep(0.1f);
  EXPECT_EQ(heard.Items(), (std::vector<std::string>{"init", "loaded", "presented", "impression",
                                                     "paid", "closed", "failed"}));
}

}  // namespace
}  // namespace hs
