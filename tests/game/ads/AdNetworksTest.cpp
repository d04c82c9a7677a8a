// The ad network registry: a network added here, by this file alone, serves the
// facade's requests and shows in the test panel; the shipped ones keep their
// names and command-line choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneLoader.h"
#include "game/GameComponents.h"
#include "game/ads/AdNetworks.h"
#include "game/ads/AdsBase.inl"
#include "game/ads/AdsBaseNetwork.h"
#include "game/ads/PopupTestVarriable.h"
#include "tests/game/ads/AdsFixture.h"

namespace hs {

// An AdsBase adapter of the tests' own: every format is ready once loaded, and
// a shown ad succeeds at once.
class TestNetworkHelper : public AdsBase<TestNetworkHelper> {
  HS_COMPONENT(TestNetworkHelper)

 public:
  static constexpr const char* kSettingsBlock = "test";
  static constexpr const char* kNetworkName = "TEST_NETWORK";
  static constexpr const char* kNetworkOption = "test";
  // Counted in seconds: the facade test still sees no call after its first frame, and sees Init
  // once a further 1.1 s have passed.
  static constexpr float kStartDelay = 1;

  // Static because Init and ShowNow are static and have no component to write to. It therefore
  // outlives a test, and SetUp empties it.
  static inline std::vector<std::string> calls;

  static void Init(bool) {
    TAG = "[TestNetwork] ";
    calls.push_back("Init");
  }
  // Logs the request before looking at readiness, so a refused show is recorded too. A ready ad
  // runs show, success and close within this one call. With no component, or with the format's
  // flag down, the requester gets NotAvailable.
  static void ShowNow(AdType format, AdCallback callback, const std::string& placement,
                      const std::string& item) {
    calls.push_back(std::string("Show ") + AdTypeName(format) + " " + placement);
    if (TestNetworkHelper* self = instance(); self && ReadyFlag(format)) {
      if (format == AdType::Interstitial) {
        // The callback is handed over first, so that it is in place when success is reported on
        // the next line.
        self->InterShow(std::move(callback), placement, item);
        self->InterOnShowSuscess();
        self->InterOnClose();
      } else {
        self->RewardShow(std::move(callback), placement, item);
        self->RewardOnShowSuscess(HouseAdInfo{});
        self->RewardOnClose();
      }
      // Needed because the callback has been moved from by now; falling through would also report
      // NotAvailable for an ad that was shown.
      return;
    }
    if (callback) callback(AdEvent::NotAvailable);
  }
  // Readiness is set inside the call, yet the facade query that caused the load still answers
  // false; the next query answers true.
  void InterLoad() override {
    calls.push_back("Load Interstitial");
    InterIsReady = true;
  }
  void RewardLoad() override {
    calls.push_back("Load VideoReward");
    RewardIsReady = true;
  }
};

// The template's member bodies come from AdsBase.inl, and this builds them for the test adapter.
// It has to stand in namespace hs, outside the unnamed namespace below, because an explicit
// instantiation must appear in a namespace enclosing its template.
template class AdsBase<TestNetworkHelper>;

namespace {

// Keeps one extra network registered for the length of each test. Registry, adapter flags and
// override are all process-wide, so whatever SetUp adds, TearDown must take out.
class AdNetworksTest : public test::AdsTest {
 protected:
  void SetUp() override {
    test::AdsTest::SetUp();
    TestNetworkHelper::ResetStatics();
    TestNetworkHelper::calls.clear();
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a registry
    // that lacks the network.
    ASSERT_TRUE(AdNetworks::Add(std::make_unique<AdsBaseNetwork<TestNetworkHelper>>()));
  }
  void TearDown() override {
    test::AdsTest::TearDown();
    // If the network stayed registered, Add in the next test's SetUp would be refused, as its name
    // would already be taken.
    EXPECT_TRUE(AdNetworks::Remove(TestNetworkHelper::kNetworkName));
    TestNetworkHelper::ResetStatics();
    AdsManager::networkOverride.reset();
  }
  std::vector<std::string>& calls() { return TestNetworkHelper::calls; }
  // Matches a whole entry anywhere in the log, so it proves that a call happened but not when or
  // how often.
  bool Called(const std::string& call) {
    return std::find(calls().begin(), calls().end(), call) != calls().end();
  }
};

TEST_F(AdNetworksTest, ANetworkAddedInATestServesTheFacade) {
  MakeData(6);
  MakeFacade(TestNetworkHelper::kNetworkName);
  WatchStatus();
  AdFrame();
  ASSERT_NE(TestNetworkHelper::instance(), nullptr) << "the facade made its component";
  EXPECT_EQ(TestNetworkHelper::instance()->gameObject()->name(), "TEST_NETWORK");
  EXPECT_TRUE(calls().empty()) << "the network's own start delay";
  AdStep(1.1f);
  ASSERT_EQ(calls(), std::vector<std::string>{"Init"});
  EXPECT_TRUE(AdsManager::isInit);

  // Not ready: the facade's query asks the network to load.
  EXPECT_FALSE(AdsManager::InterstitialIsReady());
  EXPECT_EQ(calls().back(), "Load Interstitial");
  EXPECT_TRUE(AdsManager::InterstitialIsReady());

  AdsManager::ShowInterstitial(Record(), "level_6", "6", true);
  EXPECT_TRUE(AdsManager::isShowCheckAOA);
  AdFrame();
  EXPECT_TRUE(Called("Show Interstitial level_6"));
  EXPECT_EQ(outcomes, std::vector<AdEvent>{AdEvent::Success});
  EXPECT_EQ(CountStatus("Interstitial Success level_6"), 1);

  outcomes.clear();
  // Only the interstitial has been loaded so far in this test; with the rewarded flag down,
  // ShowNow would answer NotAvailable.
  AdsManager::RewardLoad();
  AdsManager::ShowVideoReward(Record(), "hint_6", "6");
  AdStep(0.1f);  // the reward comes through the main-thread queue
  EXPECT_TRUE(Called("Show VideoReward hint_6"));
  EXPECT_EQ(outcomes, std::vector<AdEvent>{AdEvent::Success});
}

TEST_F(AdNetworksTest, TheTestPanelListsEveryNetworkWithTheOneInUse) {
  MakeData(6);
  MakeAdapter<TestNetworkHelper>("t");
  MakeFacade(TestNetworkHelper::kNetworkName);
  // Set by hand, without a load. The interstitial flag stays down from the reset in SetUp, which
  // gives "interstitial no, rewarded ready" in the panel text.
  TestNetworkHelper::RewardIsReady = true;
  PopupTestVarriable* panel = PopupTestVarriable::Create();
  AdFrame();
  ASSERT_NE(panel->networks.get(), nullptr);
  const std::string text = panel->networks->text();
  EXPECT_NE(text.find("TEST_NETWORK (in use): interstitial no, rewarded ready"), std::string::npos)
      << text;
  EXPECT_NE(text.find("MEDIATION: interstitial"), std::string::npos) << text;
  EXPECT_NE(text.find("DIRECT_NETWORK: not implemented"), std::string::npos) << text;

  // Reopened, it reads the flags again.
  TestNetworkHelper::InterIsReady = true;
  panel->gameObject()->SetActive(false);
  panel->gameObject()->SetActive(true);
  EXPECT_NE(panel->networks->text().find("TEST_NETWORK (in use): interstitial ready"),
            std::string::npos);
}

TEST_F(AdNetworksTest, TheCommandLinePicksANetworkByItsOption) {
  EXPECT_EQ(AdNetworks::OptionsText(), "mediation, alt, direct or test");
  EXPECT_FALSE(AdsManager::OverrideNetwork("nope"));
  EXPECT_FALSE(AdsManager::networkOverride.has_value());
  ASSERT_TRUE(AdsManager::OverrideNetwork("test"));
  // The facade is configured for mediation, yet AdNetwork() answers with the override. The later
  // switch to "alt" shows that an override also takes effect on a facade that already exists.
  MakeFacade(MediationHelper::kNetworkName);
  EXPECT_EQ(AdsManager::AdNetwork(), "TEST_NETWORK");
  ASSERT_TRUE(AdsManager::OverrideNetwork("alt"));
  EXPECT_EQ(AdsManager::AdNetwork(), "ALT_NETWORK");
}

TEST_F(AdNetworksTest, ATakenNameOrOptionIsRefused) {
  EXPECT_FALSE(AdNetworks::Add(std::make_unique<AdsBaseNetwork<TestNetworkHelper>>()));
  EXPECT_TRUE(log().Contains(LogLevel::Error, "is taken by TEST_NETWORK"));
  EXPECT_FALSE(AdNetworks::Add(nullptr));
  // The four are mediation, alt, direct and the one from SetUp; neither refused Add changed the
  // list.
  EXPECT_EQ(AdNetworks::All().size(), 4u);
}

TEST_F(AdNetworksTest, ANetworkNobodyRegisteredServesNothing) {
  MakeData(6);
  MakeFacade("NO_SUCH_NETWORK");
  AdFrame();
  EXPECT_FALSE(AdsManager::isInit);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "NO_SUCH_NETWORK is not implemented"));
  AdsManager::ShowInterstitial(Record(), "level_6", "6", true);
  AdsManager::ShowVideoReward(Record(), "hint_6", "6");
  // Both requests are answered without another frame, so a caller is not left waiting on a missing
  // network. The extra parentheses keep the macro from splitting the list at its comma.
  EXPECT_EQ(outcomes, (std::vector<AdEvent>{AdEvent::NotAvailable, AdEvent::NotAvailable}));
}

TEST_F(AdNetworksTest, TheSceneNamesARegisteredNetwork) {
  ComponentRegistry::Instance().Use(&RegisterGameComponents);
  // Pastes the name between the JSON quotes. The lambda hides the fixture's scene(), hence
  // this->scene() in the calls below.
  auto scene = [](const std::string& network) {
    return R"({"name": "Ads", "components": [{"type": "AdsManager", "adNetWork": ")" + network +
           R"("}]})";
  };
  SceneLoader::Errors errors;
  GameObject* ok =
      SceneLoader::LoadText(scene("TEST_NETWORK"), "ads.json", this->scene(), nullptr, &errors);
  ASSERT_NE(ok, nullptr) << ::testing::PrintToString(errors);
  ASSERT_NE(ok->GetComponent<AdsManager>(), nullptr);
  EXPECT_EQ(ok->GetComponent<AdsManager>()->adNetWork, "TEST_NETWORK");

  errors.clear();
  EXPECT_EQ(SceneLoader::LoadText(scene("MEDIATON"), "ads.json", this->scene(), nullptr, &errors),
            nullptr);
  // The searched text stops after the second name, so networks listed later can change without
  // breaking this check.
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
    return e.find(R"(unknown ad network "MEDIATON" (one of MEDIATION, ALT_NETWORK)") !=
           std::string::npos;
  })) << ::testing::PrintToString(errors);
}

}  // namespace
}  // namespace hs
