// The in-game HUD in both hint modes, on the shipped game scene.
#include <gtest/gtest.h>
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/level/GameCoreManager.h"
#include "game/screens/LocalizationSetup.h"
#include "game/screens/UIIngame.h"
#include "game/screens/UIPopupHint.h"
#include "game/screens/UISetting.h"
#include "game/services/AnalyticsManager.h"
#include "tests/game/screens/ScreenFixture.h"
#include "tests/support/PointerInput.h"

namespace hs {
namespace {

// Each test boots the scene, acts on the HUD through presses, pointer taps or posted events, and
// then reads three records kept by the fixture: the ads requested (asked), the watched events in
// order (posted) and the stored balance. Both lists grow through a test unless it clears them, so
// a later check on them also covers the steps before it.
class UIIngameTest : public test::ScreenFixture {
 protected:
  UIIngame* Hud() { return scene().FindObjectOfType<UIIngame>(); }
  // Writing the points is followed by the event the HUD listens to, so labels and button states
  // can be read straight after the call with no frame in between. A test that watches
  // AddBrainPoint has to call this before Watch, or the post made here lands in its list.
  void SetBalance(int points) {
    DataManager::InstanceIfAny()->UserData()->brainPoint(points);
    EventDispatcher::Instance()->PostEvent(EventID::AddBrainPoint);
  }
  int Balance() { return DataManager::InstanceIfAny()->UserData()->brainPoint(); }
};

TEST_F(UIIngameTest, PaidHintNeedsThePriceAndAnAdTopsUpTheBalance) {
  Boot();
  UIIngame* hud = Hud();
  ASSERT_TRUE(hud);
  EXPECT_EQ(hud->txtCurrentLevel->text(), "LEVEL 1");
  EXPECT_EQ(hud->txtQuestion->text(), "Tap the largest animal");
  EXPECT_FALSE(hud->btnHintNotBrain->gameObject()->activeSelf()) << "brain point mode";
  EXPECT_TRUE(hud->braintGroup->activeSelf());

  // One point under the price of 50, so the hint is just out of reach.
  SetBalance(49);
  EXPECT_EQ(hud->txtBrainPoint->text(), "49");

  // No ad ready: the earn button does nothing and greys out at the next refresh.
  hud->btnAddBrain->Press();
  EXPECT_EQ(Balance(), 49);
  // The earn button follows ad readiness on a timed refresh and not on an event, so 1.1 s has to
  // pass after a change of readiness before its state is read.
  Step(1.1f);
  EXPECT_FALSE(hud->btnAddBrain->interactable());

  AdsAnswer(ScreenAdResult::Success);
  Step(1.1f);
  EXPECT_TRUE(hud->btnAddBrain->interactable()) << "an ad is ready";
  hud->btnAddBrain->Press();
  // A single entry although the button was pressed twice: the first press, with no ad ready, made
  // no request at all.
  EXPECT_EQ(asked, std::vector<std::string>{"reward:add_brain_point"});
  // The ad gives 75 points: 49 + 75 = 124, which is also enough to make the hint button usable.
  EXPECT_EQ(Balance(), 124);
  EXPECT_EQ(hud->txtBrainPoint->text(), "124");
  EXPECT_TRUE(hud->btnHint->interactable());
  // Which kind of ad ran last is still remembered after it ends, while the showing flag has
  // already dropped.
  EXPECT_TRUE(AdsManager::latestAdsIsReward);
  EXPECT_FALSE(AdsManager::isAdShowing);
}

TEST_F(UIIngameTest, AHintThePlayerCannotAffordSaysWhyAnAdWouldPlayAndTheAdBuysTheHint) {
  Boot();
  UIIngame* hud = Hud();
  auto* popup = scene().FindObjectOfType<UIPopupHint>(true);
  ASSERT_TRUE(hud->txtHintCost && popup && popup->btnWatch);
  SetBalance(50);
  // The normal colour has to be read while the balance still covers the price; the next line takes
  // the balance to 49 and recolours the label.
  const Color price = hud->txtHintCost->color();
  SetBalance(49);
  Watch({{EventID::ShowHint, "ShowHint"}});
  ASSERT_TRUE(hud->btnHint->interactable()) << "short of points, the button still answers";
  EXPECT_NE(hud->txtHintCost->color(), price) << "and its price says it is out of reach";

  // The tap plays no ad: the hint popup says what a hint costs and what an ad gives.
  test::PointerInput pointer(*this);
  // Unlike Press(), this goes through the screen: the rectangle's centre is worked out anew for
  // each tap, and whatever lies under that point gets it. A button that is hidden or covered would
  // fail here.
  auto tap = [&](const Ref<Button>& b) {
    pointer.PressPixel(b->GetComponent<RectTransform>()->worldRect().center());
    pointer.Release();
  };
  tap(hud->btnHint);
  Step(0.5f);
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(Balance(), 49);
  ASSERT_TRUE(popup->IsUp());
  EXPECT_TRUE(popup->IsOffer());
  EXPECT_EQ(popup->txtVictory->text(),
            "A hint costs 50 🧠. Watch a short ad to get 75 🧠 and see your hint.");
  EXPECT_TRUE(popup->btnWatch->gameObject()->activeInHierarchy());
  EXPECT_TRUE(popup->btnClose->gameObject()->activeInHierarchy()) << "the player may say no";
  // The offer is open while the language changes, so its text has to be built again at once, with
  // the same 50 and 75 in the new wording.
  LocalizationSetup::Choose("Japanese");
  EXPECT_EQ(popup->txtVictory->text(),
            "ヒントは50 🧠です。短い広告を見ると75 "
            "🧠がもらえて、ヒントが見られます。");
  LocalizationSetup::Choose("English");

  // No ad ready: the watch button shakes and nothing is paid.
  Transform* watch = popup->btnWatch->transform();
  // Taken before the tap, since the shake moves this same local position.
  const Vec3 rest = watch->localPosition();
  tap(popup->btnWatch);
  EXPECT_TRUE(asked.empty());
  // 0.1 s falls inside the shake and the further 0.5 s outlasts it. The position must then match
  // exactly, so repeated shakes cannot make the button drift.
  Step(0.1f);
  EXPECT_NE(watch->localPosition(), rest) << "shaking";
  Step(0.5f);
  EXPECT_EQ(watch->localPosition(), rest) << "and back in its place";

  // The ad watched: its points pay for the hint asked for, shown in the offer's place.
  AdsAnswer(ScreenAdResult::Success);
  tap(popup->btnWatch);
  EXPECT_EQ(asked, std::vector<std::string>{"reward:add_brain_point"});
  // The reward comes in first and the price goes out after it: 49 + 75 = 124, then 124 - 50 = 74.
  EXPECT_EQ(Balance(), 49 + 75 - 50);
  EXPECT_EQ(posted, std::vector<std::string>{"ShowHint"});
  Step(0.5f);
  EXPECT_TRUE(popup->IsUp());
  EXPECT_FALSE(popup->IsOffer());
  EXPECT_EQ(popup->stringLanguage, "Hint_Level_1");
  EXPECT_EQ(popup->txtVictory->text(), Localization::Localize("Hint_Level_1"));
  EXPECT_FALSE(popup->btnWatch->gameObject()->activeInHierarchy());
  EXPECT_FALSE(hud->btnHint->interactable()) << "the hint is spent until the level offers another";

  // An ad skipped pays nothing and the offer stays.
  EventDispatcher::Instance()->PostEvent(EventID::HintRemain);
  popup->Hide();
  Step(0.5f);
  SetBalance(0);
  AdsAnswer(ScreenAdResult::Close);
  tap(hud->btnHint);
  Step(0.5f);
  tap(popup->btnWatch);
  EXPECT_EQ(Balance(), 0);
  EXPECT_TRUE(popup->IsOffer());
  // Still the one entry from the bought hint, as the list was not cleared: the skipped ad added
  // none.
  EXPECT_EQ(posted, std::vector<std::string>{"ShowHint"});
}

TEST_F(UIIngameTest, PayingExactlyThePricePostsTheBalanceBeforeTheHintAndLocksTheButton) {
  Boot();
  UIIngame* hud = Hud();
  SetBalance(50);
  Watch({{EventID::AddBrainPoint, "AddBrainPoint"}, {EventID::ShowHint, "ShowHint"}});
  // The services answer on a worker thread; the test takes them as ready.
  ASSERT_TRUE(AnalyticsManager::Instance());
  AnalyticsManager::Instance()->serviceIsReady = true;
  std::vector<std::string> events;
  // The sink holds a reference to the local list, so the previous sink goes back in right after
  // the press, before that list can go out of scope.
  auto previous = AnalyticsManager::SetSink(
      [&](const std::string& name, const AnalyticsManager::Params&) { events.push_back(name); });
  ASSERT_TRUE(hud->btnHint->interactable());
  hud->btnHint->Press();
  AnalyticsManager::SetSink(previous);
  EXPECT_EQ(Balance(), 0);
  // The order matters: whoever handles ShowHint already finds the reduced balance, here 50 - 50 =
  // 0.
  EXPECT_EQ(posted, (std::vector<std::string>{"AddBrainPoint", "ShowHint"}));
  EXPECT_NE(std::find(events.begin(), events.end(), "level_hint"), events.end());
  // Ten times the price, so a lack of points cannot be what keeps the button disabled.
  SetBalance(500);
  EXPECT_FALSE(hud->btnHint->interactable()) << "until the level offers another hint";
  EventDispatcher::Instance()->PostEvent(EventID::HintRemain);
  EXPECT_TRUE(hud->btnHint->interactable());

  // The level's hint opened the hint popup with the stage's first hint.
  Step(0.5f);
  auto* popup = scene().FindObjectOfType<UIPopupHint>(true);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->IsUp());
  EXPECT_EQ(popup->stringLanguage, "Hint_Level_1");

  // After the level ends the hint stays locked, whatever the level says.
  EventDispatcher::Instance()->PostEvent(EventID::FinishLevel, CurrentLevel());
  EventDispatcher::Instance()->PostEvent(EventID::HintRemain);
  EXPECT_FALSE(hud->btnHint->interactable());
  EventDispatcher::Instance()->PostEvent(EventID::InitLevel);
  EXPECT_TRUE(hud->btnHint->interactable()) << "a new level";
}

TEST_F(UIIngameTest, AdModeShowsOneHintButtonPaidByAnAd) {
  // The mode is set in the boot callback, so that the HUD comes up with it; the test does not
  // switch modes on a running HUD.
  Boot([](DataManager& d) { d.GameConfig().isUseBrainPoint = false; });
  UIIngame* hud = Hud();
  EXPECT_FALSE(hud->btnHint->gameObject()->activeSelf());
  EXPECT_FALSE(hud->btnAddBrain->gameObject()->activeSelf());
  EXPECT_FALSE(hud->braintGroup->activeSelf());
  EXPECT_TRUE(hud->btnHintNotBrain->gameObject()->activeInHierarchy());
  Watch({{EventID::ShowHint, "ShowHint"}, {EventID::InternetConnection, "Internet"}});

  // Nothing ready: nothing happens.
  hud->btnHintNotBrain->Press();
  EXPECT_TRUE(posted.empty());
  // Only an interstitial ready: shown in the rewarded video's place, still a hint.
  AdsAnswer(ScreenAdResult::Success, false, true);
  hud->btnHintNotBrain->Press();
  EXPECT_EQ(asked, std::vector<std::string>{"inter+:hint_1"});
  EXPECT_EQ(posted, std::vector<std::string>{"ShowHint"});
  EXPECT_EQ(Balance(), 0) << "no brain points charged";

  // Refused for lack of inventory while the device is offline: the internet popup.
  posted.clear();
  AdsAnswer(ScreenAdResult::NotAvailable);
  Reachability::Force(NetworkReachability::NotReachable);
  hud->btnHintNotBrain->Press();
  // The popup's event is the whole list, so the refused ad gave no hint. The text after the colon
  // is the event's payload.
  EXPECT_EQ(posted, std::vector<std::string>{"Internet:false"});
  // Online, the same refusal says nothing.
  posted.clear();
  Reachability::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
  hud->btnHintNotBrain->Press();
  EXPECT_TRUE(posted.empty());
}

TEST_F(UIIngameTest, FinishingALevelAsksForTheInterstitialAndTheReminders) {
  Boot();
  AdsAnswer(ScreenAdResult::Success);
  int pushes = 0;
  // The hook is replaced by a counter, which shows that one finished level sets the reminders up
  // exactly once.
  ScreenServices::Get().setupLocalPush = [&pushes] { ++pushes; };
  EventDispatcher::Instance()->PostEvent(EventID::FinishLevel, CurrentLevel());
  EXPECT_EQ(asked, std::vector<std::string>{"inter:level_1"});
  EXPECT_EQ(pushes, 1);
  EXPECT_TRUE(log().Contains(LogLevel::Info, "af_inter_ads"));
}

TEST_F(UIIngameTest, SettingsButtonHidesThePencilAndOpensSettingsUnlessTheLevelIsOver) {
  Boot();
  UIIngame* hud = Hud();
  GameObject* p = nullptr;
  // Inactive objects are searched too, because the pencil may be hidden at this point. It is then
  // switched on, so that finding it off later proves the settings button hid it.
  for (Transform* t : scene().FindObjectsOfType<Transform>(true))
    if (t->gameObject()->name() == "Pencil") p = t->gameObject();
  ASSERT_TRUE(p);
  p->SetActive(true);
  auto* setting = scene().FindObjectOfType<UISetting>(true);
  auto* core = scene().FindObjectOfType<GameCoreManager>();
  hud->btnSetting->Press();
  Step(0.5f);
  EXPECT_FALSE(p->activeSelf());
  EXPECT_TRUE(setting->IsUp());
  EXPECT_EQ(core->popupShow, 1) << "settings hold the level";
  setting->btnBack->Press();
  Step(0.5f);
  EXPECT_FALSE(setting->IsUp());
  EXPECT_EQ(core->popupShow, 0);

  // The finished level is what blocks the popup: the same press opened it a moment ago.
  EventDispatcher::Instance()->PostEvent(EventID::FinishLevel, CurrentLevel());
  hud->btnSetting->Press();
  Step(0.5f);
  EXPECT_FALSE(setting->IsUp()) << "after the win the button only clicks";
}

}  // namespace
}  // namespace hs

namespace hs {
namespace {

// A quick double tap on settings, and on its close button, through the pointer.
TEST_F(UIIngameTest, DoubleTapsOpenAndCloseSettingsOnceAndTheLevelIsPlayableAfter) {
  Boot();
  UIIngame* hud = Hud();
  auto* setting = scene().FindObjectOfType<UISetting>(true);
  auto* core = scene().FindObjectOfType<GameCoreManager>();
  test::PointerInput pointer(*this);
  auto tap = [&](const Ref<Button>& b) {
    Vec2 at = b->GetComponent<RectTransform>()->worldRect().center();
    pointer.PressPixel(at);
    pointer.ReleasePixel(at);
  };
  tap(hud->btnSetting.get());
  // No frame runs between the two taps, so the second arrives while the popup is still opening.
  // Counted twice, it would leave popupShow at 2, and one close could not bring that back to 0.
  tap(hud->btnSetting.get());
  Step(0.5f);
  EXPECT_TRUE(setting->IsUp());
  EXPECT_EQ(core->popupShow, 1) << "one settings popup counted";
  tap(setting->btnBack.get());
  // The same for closing: a second close that counted would take popupShow past 0.
  tap(setting->btnBack.get());
  Step(0.5f);
  EXPECT_FALSE(setting->IsUp());
  EXPECT_EQ(core->popupShow, 0) << "the level takes answers again";
}

// The level label is in the player's language with the number in it, and
// follows a change of language while the level is on.
TEST_F(UIIngameTest, TheLevelLabelIsInThePlayersLanguage) {
  Boot();
  UIIngame* hud = Hud();
  ASSERT_TRUE(hud);
  // Pins the list's size, since the loop below would pass without checking anything if the list
  // were empty.
  ASSERT_EQ(Localization::Languages().size(), 10u);
  for (const std::string& language : Localization::Languages()) {
    // The label is read right after the switch with no frame in between, so it has to follow the
    // language change immediately.
    Localization::Language(language);
    const std::string label = hud->txtCurrentLevel->text();
    EXPECT_EQ(label.find("{0}"), std::string::npos) << language << ": " << label;
    // Searching for a single byte works in all these languages: in UTF-8 an ASCII digit cannot
    // occur inside a longer character, as in "ステージ1".
    EXPECT_NE(label.find('1'), std::string::npos) << language << ": " << label;
    if (language == "Japanese") {
      EXPECT_EQ(label, "ステージ1");
    } else if (language == "Russian") {
      EXPECT_EQ(label, "УРОВЕНЬ 1");
    } else if (language == "Vietnamese") {
      EXPECT_EQ(label, "MÀN 1");
    }
  }
  Localization::Language("English");
  EXPECT_EQ(hud->txtCurrentLevel->text(), "LEVEL 1");
}

}  // namespace
}  // namespace hs
