// A new player's first session on the shipped game, the way a player plays
// it: normal mode (no developer mode), the shipped settings and ad timings,
// the HUD's own readiness polling, and pointer input only. Each step is one
// helper that asserts what the player sees before the next one starts; an ad
// that never becomes ready, a reward that is not paid or a screen that leaves
// the level deaf fails the step where it happens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/PieceData.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Reachability.h"
#include "engine/services/HouseAdConfig.h"
#include "engine/services/HouseAdCore.h"
#include "engine/services/HouseAdPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/MediationHelper.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/level/GameCoreManager.h"
#include "game/level/Level.h"
#include "game/screens/ScreenServices.h"
#include "game/screens/UIDailyReward.h"
#include "game/screens/UIIngame.h"
#include "game/screens/UIListLevel.h"
#include "game/screens/UIListLevelMap.h"
#include "game/screens/UIPopupHint.h"
#include "game/screens/UIPopupVictory.h"
#include "game/screens/UISetting.h"
#include "game/screens/UISplash.h"
#include "tests/game/ads/AdState.h"
#include "tests/support/GameContent.h"
#include "tests/support/PointerInput.h"

namespace hs {
namespace {

class SessionTest : public test::HeadlessWorld {
 protected:
  void SetUp() override {
    test::ResetAdState();
    HouseAdConfig::Reload();  // the shipped ad settings, no overrides
    ScreenServices::Reset();
    Localization::Reset();
    // A phone with a connection; the machine running the test may have none.
    Reachability::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  void TearDown() override {
    Input::SetCommandHandler(nullptr);
    HouseAdCore::Get().notifier().WaitIdle();
    test::ResetAdState();
    ScreenServices::Reset();
    Reachability::Force(std::nullopt);
    Localization::Reset();
  }

  // --- time and input ---------------------------------------------------------

  // One frame, with what the ad network's thread and the asset worker sent
  // during it delivered before the next one (as a headless run takes them).
  void Tick() {
    Resources::WaitIdle();
    Frame();
    HouseAdCore::Get().notifier().WaitIdle();
  }
  // Frames until `done` holds, at most `seconds` of clock time; whether it held.
  bool WaitFor(const std::function<bool()>& done, float seconds) {
    for (int f = 0; f < seconds * 60 && !done(); ++f) Tick();
    return done();
  }
  void Wait(float seconds) {
    for (int f = 0; f < seconds * 60; ++f) Tick();
  }
  void TapPixel(Vec2 pixel) {
    pointer_.PressPixel(pixel);
    HouseAdCore::Get().notifier().WaitIdle();
    pointer_.ReleasePixel(pixel);
    HouseAdCore::Get().notifier().WaitIdle();
  }
  void Tap(Button* b, const char* what) {
    ASSERT_TRUE(b) << what;
    ASSERT_TRUE(b->gameObject()->activeInHierarchy()) << what << " is not on screen";
    ASSERT_TRUE(b->interactable()) << what << " cannot be pressed";
    TapPixel(b->GetComponent<RectTransform>()->worldRect().center());
  }
  // A tap on an object of the level piece (its collider's middle).
  void TapInLevel(const std::string& path) {
    Level* level = Live();
    ASSERT_TRUE(level);
    Transform* t = level->transform()->Find(path);
    ASSERT_TRUE(t) << path << " in " << level->gameObject()->name();
    TapPixel(test::PointerInput::ToPixel(AutoPlayer::AimPoint(t->gameObject())));
  }
  Button* Child(Component* c, const std::string& path) {
    Transform* t = c ? c->transform()->Find(path) : nullptr;
    return t ? t->GetComponent<Button>() : nullptr;
  }

  // --- what is on screen ------------------------------------------------------

  Level* Live() {
    for (Level* l : scene().FindObjectsOfType<Level>())
      if (!l->IsDestroyed()) return l;
    return nullptr;
  }
  std::string LiveName() {
    Level* l = Live();
    return l ? l->gameObject()->name() : std::string();
  }
  UserData* user() { return DataManager::InstanceIfAny()->UserData(); }
  int Balance() { return user()->brainPoint(); }
  const GameConfig& config() { return DataManager::InstanceIfAny()->GameConfig(); }
  static bool Up(UICore* screen) {
    return screen && screen->IsUp() && screen->state() == UIAnimStatus::IsShow;
  }
  // Off the screen, its closing animation done (a fading popup still takes
  // the taps meant for what is under it).
  static bool Gone(UICore* screen) {
    return screen && !screen->IsUp() &&
           (screen->state() == UIAnimStatus::IsHide || !screen->gameObject()->activeInHierarchy());
  }
  HouseAdPanel* Ad(HouseAdPanel::Kind kind) {
    HouseAdPanel* p = HouseAdPanel::Current();
    return p && p->kind() == kind ? p : nullptr;
  }
  int Statuses(const std::string& s) const {
    return static_cast<int>(std::count(statuses_.begin(), statuses_.end(), s));
  }

  // --- the steps --------------------------------------------------------------

  // First start on an empty data folder: the splash holds the level.
  void FirstStartShowsTheSplash() {
    std::vector<std::string> errors;
    ASSERT_TRUE(test::GameContent::LoadGame(*this, &errors)) << ::testing::PrintToString(errors);
    ASSERT_NE(Application::platform(), RuntimePlatform::Editor) << "no developer mode";
    splash = scene().FindObjectOfType<UISplash>(true);
    daily = scene().FindObjectOfType<UIDailyReward>(true);
    core = scene().FindObjectOfType<GameCoreManager>(true);
    hud = scene().FindObjectOfType<UIIngame>(true);
    hint = scene().FindObjectOfType<UIPopupHint>(true);
    victory = scene().FindObjectOfType<UIPopupVictory>(true);
    setting = scene().FindObjectOfType<UISetting>(true);
    map = scene().FindObjectOfType<UIListLevelMap>(true);
    grid = scene().FindObjectOfType<UIListLevel>(true);
    ASSERT_TRUE(splash && daily && core && hud && hint && victory && setting && map && grid);
    ASSERT_EQ(AdsManager::AdNetwork(), MediationHelper::kNetworkName)
        << "the network that shows ads";
    AdsManager::AddOnStateChanged(
        [this](AdType t, AdEvent e, const std::string& placement, const std::string&) {
          statuses_.push_back(std::string(AdTypeName(t)) + " " + AdEventName(e) +
                              (placement.empty() ? "" : " " + placement));
        });
    EventDispatcher::Instance()->RegisterListener(
        EventID::IngameWarning, EventHandler(this, "warnings", [this](const EventPayload& p) {
          if (p.IsBool() && p.AsBool()) ++warnings_;
        }));
    EventDispatcher::Instance()->RegisterListener(
        EventID::OnCheckLevelPass,
        EventHandler(this, "passes", [this](const EventPayload&) { ++passes_; }));
    ASSERT_TRUE(WaitFor([&] { return LiveName() == "Level_1"; }, 20));
    EXPECT_TRUE(splash->gameObject()->activeSelf());
    EXPECT_EQ(core->popupShow, 1) << "the splash holds the level";
  }

  // The bar runs out by itself; a first start shows no launch ad; the daily
  // reward comes up after it.
  void TheSplashEndsAndTheDailyRewardOpens() {
    bool launchAd = false;
    ASSERT_TRUE(WaitFor(
        [&] {
          launchAd = launchAd || Ad(HouseAdPanel::Kind::AppOpen);
          return !splash->gameObject()->activeSelf();
        },
        10));
    EXPECT_FALSE(launchAd) << "no app-open ad on the first start";
    ASSERT_TRUE(WaitFor([&] { return Up(daily); }, 3)) << "the daily reward opens by itself";
    EXPECT_EQ(core->popupShow, 1);
    EXPECT_EQ(user()->currentIndexReward(), 0);
  }

  // Claimed with the Claim button (there at once, or once an ad is ready).
  void ClaimTheDailyRewardWithItsClaimButton() {
    ASSERT_TRUE(daily->receiveRewardBtn);
    ASSERT_TRUE(WaitFor([&] { return daily->receiveRewardBtn->activeInHierarchy(); }, 5))
        << "the Claim button is on the card";
    const int before = Balance();
    ASSERT_NO_FATAL_FAILURE(Tap(daily->receiveRewardBtn->GetComponent<Button>(), "Claim"));
    EXPECT_EQ(Balance(), before + DailyRewardData{}.lstRewardBrainPoint[0]);
    EXPECT_TRUE(user()->isReceivedDailyReward());
    EXPECT_EQ(HouseAdPanel::Current(), nullptr) << "the plain Claim shows no ad";
    ASSERT_TRUE(WaitFor([&] { return Gone(daily) && core->popupShow == 0; }, 4))
        << "the card closes itself after the claim and lets the level play";
  }

  // Level 1 teaches its gesture once it takes input, after the daily reward.
  void Level1ShowsTheTutorialHand() {
    ASSERT_EQ(LiveName(), "Level_1");
    Transform* hand = Live()->transform()->Find("Hand");  // the piece's tutorial hand
    ASSERT_TRUE(hand);
    EXPECT_TRUE(WaitFor([&] { return hand->gameObject()->activeInHierarchy(); }, 2))
        << "the hand is shown when the level first takes input";
  }

  void AWrongTapIsRefused() {
    ASSERT_EQ(core->popupShow, 0);
    PieceData* piece = Live()->GetComponent<PieceData>();
    ASSERT_TRUE(piece && piece->wrong().IsArray() && piece->wrong().size() > 0);
    const Value& step = piece->wrong()[0];
    ASSERT_TRUE(step.Find("tap")) << "level 1's wrong answers are taps";
    const int warnings = warnings_, passes = passes_;
    ASSERT_NO_FATAL_FAILURE(TapInLevel(step["tap"].AsString()));
    Wait(1);
    EXPECT_EQ(warnings_, warnings + 1) << "the wrong answer is taken and flagged";
    EXPECT_EQ(passes_, passes);
    EXPECT_TRUE(Live()->isPlaying);
  }

  // The HUD's earn button lights up once its own polling finds an ad ready;
  // the rewarded house ad plays to the end of its countdown, pays, and the
  // player closes it.
  void TheEarnButtonsRewardedAdRunsToTheEndAndPays() {
    ASSERT_TRUE(hud->btnAddBrain);
    ASSERT_TRUE(WaitFor([&] { return hud->btnAddBrain->interactable(); }, 10))
        << "a rewarded (or interstitial) ad became ready in normal play";
    EXPECT_TRUE(MediationHelper::RewardIsReady);
    const int before = Balance();
    ASSERT_NO_FATAL_FAILURE(Tap(hud->btnAddBrain.get(), "the earn button"));
    ASSERT_TRUE(WaitFor([&] { return Ad(HouseAdPanel::Kind::Rewarded) != nullptr; }, 4))
        << "the rewarded ad is on screen";
    EXPECT_EQ(Statuses("VideoReward Show add_brain_point"), 1);
    EXPECT_EQ(Time::timeScale(), 0) << "the game waits under the ad";
    HouseAdPanel* ad = HouseAdPanel::Current();
    ASSERT_TRUE(
        WaitFor([&] { return ad->countdownDone(); }, HouseAdConfig::Current().rewardedSeconds + 1));
    ASSERT_TRUE(WaitFor([&] { return Balance() == before + config().brainPointAds; }, 1))
        << "the reward is paid at the end of the countdown";
    EXPECT_EQ(Statuses("VideoReward Success add_brain_point"), 1);
    ASSERT_NO_FATAL_FAILURE(Tap(ad->closeButton(), "the ad's close button"));
    ASSERT_TRUE(WaitFor([] { return HouseAdPanel::Current() == nullptr; }, 1));
    Wait(0.2f);
    EXPECT_EQ(Time::timeScale(), 1) << "the game resumes";
    EXPECT_EQ(Balance(), before + config().brainPointAds) << "paid once";
    EXPECT_EQ(hud->txtBrainPoint->text(), std::to_string(Balance()));
    EXPECT_EQ(core->popupShow, 0);
  }

  void APaidHint() {
    const int before = Balance();
    ASSERT_GE(before, config().brainPointHint) << "the reward pays for a hint";
    ASSERT_TRUE(WaitFor([&] { return hud->btnHint->interactable(); }, 1));
    ASSERT_NO_FATAL_FAILURE(Tap(hud->btnHint.get(), "the hint button"));
    EXPECT_EQ(Balance(), before - config().brainPointHint);
    ASSERT_TRUE(WaitFor([&] { return Up(hint); }, 3)) << "the hint popup opens";
    EXPECT_EQ(hint->txtVictory->text(), Localization::Localize("Hint_Level_1"));
    ASSERT_NO_FATAL_FAILURE(Tap(hint->btnClose.get(), "the hint popup's close button"));
    ASSERT_TRUE(WaitFor([&] { return Gone(hint); }, 2));
    EXPECT_EQ(core->popupShow, 0);
  }

  void TheRightAnswerWins() {
    PieceData* piece = Live()->GetComponent<PieceData>();
    ASSERT_TRUE(piece && piece->solution().size() == 1 && piece->solution()[0].Find("tap"));
    const int passes = passes_;
    ASSERT_NO_FATAL_FAILURE(TapInLevel(piece->solution()[0]["tap"].AsString()));
    ASSERT_TRUE(WaitFor([&] { return passes_ == passes + 1; }, 10)) << "the level is won";
    EXPECT_EQ(DataManager::InstanceIfAny()->CurrentStage()->name, "Level_2");
    EXPECT_EQ(DataManager::InstanceIfAny()->StagesAsset()->list[0]->winCount, 1);
  }

  // The victory card's continue, once the card has settled.
  void ContinueFromTheVictoryCard(const std::string& next) {
    ASSERT_TRUE(WaitFor(
        [&] {
          return Up(victory) && victory->cardSettled() && victory->btnNext &&
                 victory->btnNext->gameObject()->activeInHierarchy();
        },
        6))
        << "the victory card is up";
    ASSERT_NO_FATAL_FAILURE(Tap(victory->btnNext.get(), "continue"));
    ASSERT_TRUE(
        WaitFor([&] { return LiveName() == next && core->popupShow == 0 && Gone(victory); }, 10))
        << "continue starts " << next;
    EXPECT_EQ(hud->txtCurrentLevel->text(),
              "LEVEL " + std::to_string(DataManager::InstanceIfAny()->CurrentStage()->level));
  }

  // The bot plays `count` stages from catalog index `first` through pointer
  // input, the victory cards' continue included. It may not fall back on any
  // of its commands (picking a level, closing an ad, backing out): those
  // would hide a screen that does not answer the player.
  void TheBotPlays(int first, int count) {
    auto* bot = Create("AutoPlayer")->AddComponent<AutoPlayer>();
    bot->options.first = first;
    bot->options.count = count;
    bot->options.levelBudget = 30;
    std::vector<std::string> lines, commands;
    bot->report = [&lines](const std::string& l) { lines.push_back(l); };
    Tick();  // its Start installs its commands
    Input::SetCommandHandler([&commands](const std::string& c) { commands.push_back(c); });
    const bool done = WaitFor([&] { return bot->finished(); }, 60.f * count);
    Input::SetCommandHandler(nullptr);
    bot->gameObject()->SetActive(false);
    scene().Destroy(bot->gameObject());
    ASSERT_TRUE(done) << ::testing::PrintToString(lines);
    EXPECT_EQ(commands, std::vector<std::string>{}) << ::testing::PrintToString(lines);
    ASSERT_EQ(bot->results().size(), static_cast<size_t>(count));
    for (const auto& r : bot->results()) {
      EXPECT_TRUE(r.solved) << r.name << ": " << r.failure;
      EXPECT_EQ(r.wrongRefused, r.wrongSteps) << r.name;
    }
  }

  // Levels 2 to 6. The rewarded ad of level 1 stands one paced interstitial
  // down (after level 5); the one after level 6 is shown, and the player
  // closes it when it lets them.
  void TheFirstInterstitialThePacingAllowsIsShownAndClosed() {
    ASSERT_NO_FATAL_FAILURE(TheBotPlays(1, 5));
    EXPECT_FALSE(AdsManager::latestAdsIsReward) << "spent by the request after level 5";
    ASSERT_TRUE(WaitFor([&] { return Ad(HouseAdPanel::Kind::Interstitial) != nullptr; }, 2))
        << "an interstitial after level 6";
    EXPECT_EQ(Statuses("Interstitial Show level_6"), 1);
    EXPECT_EQ(
        std::count_if(statuses_.begin(), statuses_.end(),
                      [](const std::string& s) { return s.rfind("Interstitial Show", 0) == 0; }),
        1)
        << "none before it";
    EXPECT_EQ(Time::timeScale(), 0);
    HouseAdPanel* ad = HouseAdPanel::Current();
    ASSERT_TRUE(
        WaitFor([&] { return ad->closable(); }, HouseAdConfig::Current().interstitialSeconds + 1));
    ASSERT_NO_FATAL_FAILURE(Tap(ad->closeButton(), "the interstitial's close button"));
    ASSERT_TRUE(WaitFor([] { return HouseAdPanel::Current() == nullptr; }, 1));
    Wait(0.2f);
    EXPECT_EQ(Statuses("Interstitial Close level_6"), 1);
    EXPECT_EQ(Time::timeScale(), 1);
    ASSERT_NO_FATAL_FAILURE(ContinueFromTheVictoryCard("Level_7"));
  }

  // The HUD's gear, then "Level map".
  void OpenTheMapFromTheHud() {
    ASSERT_NO_FATAL_FAILURE(Tap(hud->btnSetting.get(), "the HUD's gear"));
    ASSERT_TRUE(WaitFor([&] { return Up(setting); }, 2));
    Text* label = setting->btnHome->transform()->Find("Label")->GetComponent<Text>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Level map");
    ASSERT_NO_FATAL_FAILURE(Tap(setting->btnHome.get(), "Level map"));
    ASSERT_TRUE(WaitFor([&] { return Up(map) && Gone(setting); }, 2)) << "the map is up";
    EXPECT_EQ(core->popupShow, 1) << "one screen over the level";
  }

  // On the map: its gear, then "Level map" again (the map is already up).
  void TheMapsGearAndLevelMap() {
    ASSERT_NO_FATAL_FAILURE(Tap(map->btnSetting.get(), "the map's gear"));
    ASSERT_TRUE(WaitFor([&] { return Up(setting); }, 2));
    ASSERT_NO_FATAL_FAILURE(Tap(setting->btnHome.get(), "Level map"));
    ASSERT_TRUE(WaitFor([&] { return Gone(setting); }, 2));
    Wait(0.3f);
    EXPECT_TRUE(Up(map));
    EXPECT_EQ(core->popupShow, 1) << "the map is counted once";
  }

  void CloseTheMap() {
    ASSERT_NO_FATAL_FAILURE(Tap(Child(map, "BtnClose"), "the map's close button"));
    ASSERT_TRUE(WaitFor([&] { return Gone(map); }, 2));
    EXPECT_EQ(core->popupShow, 0) << "nothing left over the level";
  }

  // The level on screen takes answers: its wrong ones are refused, its
  // solution wins, and the victory card leads on.
  void TheLevelTakesAnAnswer() {
    auto stage = DataManager::InstanceIfAny()->CurrentStage();
    ASSERT_TRUE(stage);
    ASSERT_EQ(LiveName(), stage->name);
    ASSERT_NO_FATAL_FAILURE(TheBotPlays(stage->index, 1));
    auto next = DataManager::InstanceIfAny()->CurrentStage();
    ASSERT_NE(next->name, stage->name);
    Wait(0.5f);
    if (HouseAdPanel* ad = Ad(HouseAdPanel::Kind::Interstitial)) {
      ASSERT_TRUE(WaitFor([&] { return ad->closable(); },
                          HouseAdConfig::Current().interstitialSeconds + 1));
      ASSERT_NO_FATAL_FAILURE(Tap(ad->closeButton(), "the interstitial's close button"));
    }
    ASSERT_NO_FATAL_FAILURE(ContinueFromTheVictoryCard(next->name));
  }

  // The map's grid button opens the level grid; its back button returns to
  // the map, which stays up.
  void TheGridsBackReturnsToTheMap() {
    ASSERT_NO_FATAL_FAILURE(Tap(Child(map, "TopBar/BtnGrid"), "the map's grid button"));
    ASSERT_TRUE(WaitFor([&] { return Up(grid); }, 2)) << "the grid is up";
    ASSERT_NO_FATAL_FAILURE(Tap(grid->btnBack.get(), "the grid's back button"));
    ASSERT_TRUE(WaitFor([&] { return Gone(grid); }, 2));
    EXPECT_TRUE(Up(map)) << "back returns to the map";
    EXPECT_EQ(core->popupShow, 1) << "the map alone over the level";
  }

  test::PointerInput pointer_{*this};
  UISplash* splash = nullptr;
  UIDailyReward* daily = nullptr;
  GameCoreManager* core = nullptr;
  UIIngame* hud = nullptr;
  UIPopupHint* hint = nullptr;
  UIPopupVictory* victory = nullptr;
  UISetting* setting = nullptr;
  UIListLevelMap* map = nullptr;
  UIListLevel* grid = nullptr;
  std::vector<std::string> statuses_;
  int warnings_ = 0;
  int passes_ = 0;
};

// The whole walk, in a player's order: first start, the splash, the daily
// reward, level 1 with its hand, a wrong tap, the earn button's rewarded ad,
// a paid hint, the win, levels to the first interstitial, the map, its gear
// and "Level map", the level taking answers, the grid and back to the map.
TEST_F(SessionTest, ANewPlayersFirstSession) {
  ASSERT_NO_FATAL_FAILURE(FirstStartShowsTheSplash());
  ASSERT_NO_FATAL_FAILURE(TheSplashEndsAndTheDailyRewardOpens());
  ASSERT_NO_FATAL_FAILURE(ClaimTheDailyRewardWithItsClaimButton());
  ASSERT_NO_FATAL_FAILURE(Level1ShowsTheTutorialHand());
  ASSERT_NO_FATAL_FAILURE(AWrongTapIsRefused());
  ASSERT_NO_FATAL_FAILURE(TheEarnButtonsRewardedAdRunsToTheEndAndPays());
  ASSERT_NO_FATAL_FAILURE(APaidHint());
  ASSERT_NO_FATAL_FAILURE(TheRightAnswerWins());
  ASSERT_NO_FATAL_FAILURE(ContinueFromTheVictoryCard("Level_2"));
  ASSERT_NO_FATAL_FAILURE(TheFirstInterstitialThePacingAllowsIsShownAndClosed());
  ASSERT_NO_FATAL_FAILURE(OpenTheMapFromTheHud());
  ASSERT_NO_FATAL_FAILURE(TheMapsGearAndLevelMap());
  ASSERT_NO_FATAL_FAILURE(CloseTheMap());
  ASSERT_NO_FATAL_FAILURE(TheLevelTakesAnAnswer());
  ASSERT_NO_FATAL_FAILURE(OpenTheMapFromTheHud());
  ASSERT_NO_FATAL_FAILURE(TheGridsBackReturnsToTheMap());
}

}  // namespace
}  // namespace hs
