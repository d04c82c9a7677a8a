// The victory, hint, settings, language, rating and internet popups on the
// shipped game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/services/HouseAdCore.h"
#include "engine/services/HouseAdPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"
#include "engine/ui/Toggle.h"
#include "game/level/EffectManager.h"
#include "game/level/GameCoreManager.h"
#include "game/screens/LanguageObj.h"
#include "game/screens/LocalizationSetup.h"
#include "game/screens/LocalizationText.h"
#include "game/screens/UIIngame.h"
#include "game/screens/UIPopupHint.h"
#include "game/screens/UIPopupInternet.h"
#include "game/screens/UIPopupLanguage.h"
#include "game/screens/UIPopupRate.h"
#include "game/screens/UIPopupVictory.h"
#include "game/screens/UISetting.h"
#include "game/screens/UISplash.h"
#include "game/ui/UIBackKey.h"
#include "tests/game/screens/ScreenFixture.h"

namespace hs {
namespace {

// Drives the popups of the shipped scene through their own buttons, the event dispatcher or direct
// calls, and checks what the player would see and which events follow. Most tests start with Boot,
// fetch a popup with Panel and then step time past its show or hide animation. Watch makes the
// chosen events land in the fixture's posted list, which is cleared between phases so that each
// check sees its own phase alone. Choices that are stored, such as the language and the switches,
// are also checked across Restart, Localization::Reset and a second Boot.
class PopupsTest : public test::ScreenFixture {
 protected:
  template <class T>
  T* Panel() {
    // The true argument includes inactive objects, which is how a hidden popup is found.
    return scene().FindObjectOfType<T>(true);
  }
  // Looks the stage up by name but selects it by index. An unknown name leaves the selection as it
  // was.
  void Select(const std::string& stage) {
    DataManager* d = DataManager::InstanceIfAny();
    for (const auto& s : d->StagesAsset()->list)
      if (s->name == stage) d->StagesAsset()->StageSelect(s->index);
  }
};

TEST_F(PopupsTest, HintKeysOfAStageWithThreeHints) {
  // The first hint has no number; from then on the suffix is the index plus one, so index 2 gives
  // _3.
  EXPECT_EQ(UIPopupHint::HintKey("Cat", 0), "Hint_Cat");
  EXPECT_EQ(UIPopupHint::HintKey("Cat", 1), "Hint_Cat_2");
  EXPECT_EQ(UIPopupHint::HintKey("Cat", 2), "Hint_Cat_3");
  Boot();
  std::string stage;
  // The stage is searched for in the data, not named, so the test survives changes to the level
  // list.
  for (const auto& s : DataManager::InstanceIfAny()->StagesAsset()->list)
    if (Localization::HasKey("Hint_" + s->name + "_3")) {
      stage = s->name;
      break;
    }
  ASSERT_FALSE(stage.empty()) << "no stage with three hints";
  Select(stage);
  auto* hint = Panel<UIPopupHint>();
  // The expected texts are taken before the loop, in the language current after Boot.
  const std::string expected[] = {Localization::Localize("Hint_" + stage),
                                  Localization::Localize("Hint_" + stage + "_2"),
                                  Localization::Localize("Hint_" + stage + "_3")};
  for (int n = 0; n < 3; ++n) {
    hint->Show(n);
    // Read before any frame runs: Show itself has to set the text.
    EXPECT_EQ(hint->txtVictory->text(), expected[n]) << "hint " << n;
    Step(0.4f);
    EXPECT_TRUE(hint->IsUp());
    hint->btnClose->Press();
    Step(0.4f);
    EXPECT_FALSE(hint->IsUp());
  }
  // Hidden, it still follows the language.
  Localization::Language("German");
  // The last hint shown was index 2, hence the _3 key.
  EXPECT_EQ(hint->txtVictory->text(), Localization::Get("Hint_" + stage + "_3", "German").value());
}

TEST_F(PopupsTest, VictoryShowsTheWinLineAndContinueStartsTheNextLevel) {
  Boot();
  auto* victory = Panel<UIPopupVictory>();
  AdsAnswer(ScreenAdResult::Success);
  // Keep the finished level before the selection moves on; the event carries it to the popup.
  Level* won = CurrentLevel();
  ASSERT_TRUE(won);
  // The game core made the next stage current before it posted the finish.
  Select("Level_2");
  Watch({{EventID::InitLevel, "InitLevel"}, {EventID::AddBrainPoint, "AddBrainPoint"}});
  EventDispatcher::Instance()->PostEvent(EventID::FinishLevel, won);
  Step(0.5f);
  ASSERT_TRUE(victory->IsUp());
  // The key comes from the level that was won, although Level_2 is already the selected stage.
  EXPECT_EQ(victory->stringLanguage, "Win_Level_1");
  EXPECT_EQ(victory->txtVictory->text(), Localization::Localize("Win_Level_1"));
  EXPECT_TRUE(victory->btnAddBraindAds->gameObject()->activeSelf());
  ASSERT_TRUE(EffectManager::instance() && EffectManager::instance()->efxWin);
  EXPECT_TRUE(EffectManager::instance()->efxWin->activeSelf()) << "the win effect";

  // One ad, one credit of 75: then the button is gone from this card, and a
  // press that still reaches it pays nothing.
  victory->btnAddBraindAds->Press();
  // The balance starts at 0, so a single credit reads 75 and a double one would read 150.
  EXPECT_EQ(DataManager::InstanceIfAny()->UserData()->brainPoint(), 75);
  EXPECT_FALSE(victory->btnAddBraindAds->gameObject()->activeSelf());
  victory->btnAddBraindAds->Press();
  EXPECT_EQ(DataManager::InstanceIfAny()->UserData()->brainPoint(), 75);
  // Two presses, one event. InitLevel is watched too, so this also shows that earning points does
  // not start a level.
  EXPECT_EQ(posted, (std::vector<std::string>{"AddBrainPoint"}));
  // The second press must stop before the ad request, not just before the payment.
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "reward:add_brain_point"), 1) << "one ad asked";

  posted.clear();
  victory->btnNext->Press();
  victory->btnNext->Press();  // a second tap during the hide
  EXPECT_EQ(posted, std::vector<std::string>{"InitLevel"}) << "one level further, not two";
  // Loading takes an unknown number of frames, so run until Level_2 is the current level. The cap
  // of 20000 turns a load that never ends into a failure instead of a hang.
  for (int f = 0;
       f < 20000 && !(CurrentLevel() && CurrentLevel()->gameObject()->name() == "Level_2"); ++f)
    Frame();
  ASSERT_TRUE(CurrentLevel());
  EXPECT_EQ(CurrentLevel()->gameObject()->name(), "Level_2");
  EXPECT_FALSE(victory->IsUp());
  EXPECT_FALSE(EffectManager::instance()->efxWin->activeSelf()) << "gone with the popup";
}

TEST_F(PopupsTest, TheNextVictoryCardOffersTheAdAgain) {
  Boot();
  auto* victory = Panel<UIPopupVictory>();
  AdsAnswer(ScreenAdResult::Success);
  // Show is called directly, without a finish event, because only the card's own state matters
  // here.
  victory->Show(CurrentLevel());
  Step(0.5f);
  victory->btnAddBraindAds->Press();
  ASSERT_FALSE(victory->btnAddBraindAds->gameObject()->activeSelf());
  victory->Hide();
  Step(0.5f);
  // Showing the card again is what must bring the button back, as the first press hid it.
  victory->Show(CurrentLevel());
  Step(0.5f);
  EXPECT_TRUE(victory->btnAddBraindAds->gameObject()->activeSelf());
  victory->btnAddBraindAds->Press();
  // Two cards at 75 each.
  EXPECT_EQ(DataManager::InstanceIfAny()->UserData()->brainPoint(), 150);
}

// The back key with a full-screen ad over the win card: one press, one layer.
TEST_F(PopupsTest, EscapeOnAnAdOverTheWinCardIsTheAdsOnly) {
  Boot();
  auto* victory = Panel<UIPopupVictory>();
  Level* won = CurrentLevel();
  ASSERT_TRUE(won);
  Watch({{EventID::InitLevel, "InitLevel"}});
  // The release gets its own frame too, so the next call counts as a new key press.
  auto escape = [this] {
    Input::FeedKey(KeyCode::Escape, true);
    Frame();
    Input::FeedKey(KeyCode::Escape, false);
    Frame();
  };
  struct Case {
    HouseAdPanel::Kind kind;
    const char* name;
  };
  // The three kinds share one scene, so each round has to leave no ad open and a fresh level
  // behind for the next.
  for (Case c : {Case{HouseAdPanel::Kind::Interstitial, "interstitial"},
                 Case{HouseAdPanel::Kind::Rewarded, "rewarded"},
                 Case{HouseAdPanel::Kind::AppOpen, "app-open"}}) {
    SCOPED_TRACE(c.name);
    posted.clear();
    victory->Show(won);
    Step(1.0f);
    ASSERT_TRUE(victory->IsUp());
    // The callback writes to this local by reference, so the ad has to be closed before the round
    // ends.
    bool closed = false;
    HouseAdPanel::Callbacks cb;
    cb.closed = [&closed] { closed = true; };
    HouseAdPanel::Open(HouseAdCore::Get().Layer(), c.kind, 5, "", "", std::move(cb));
    ASSERT_NE(HouseAdPanel::Current(), nullptr);
    // Lets the ad settle before the key; this second also counts towards its countdown.
    Step(1.0f);
    escape();
    Step(0.5f);
    if (c.kind == HouseAdPanel::Kind::Rewarded) {
      // Its skip is shown from the start: the back key skips it.
      EXPECT_TRUE(closed);
    } else {
      EXPECT_FALSE(closed) << "the countdown is still running";
      EXPECT_NE(HouseAdPanel::Current(), nullptr);
      // About 1.5 s have passed since the ad opened; 5 more bring it to about 6.5 s, when it can
      // be closed.
      Step(5.0f);
      ASSERT_TRUE(HouseAdPanel::Current() && HouseAdPanel::Current()->closable());
      escape();
      Step(0.5f);
      EXPECT_TRUE(closed);
    }
    EXPECT_EQ(HouseAdPanel::Current(), nullptr);
    EXPECT_TRUE(victory->IsUp()) << "the card under the ad stays";
    // The key press that closed the ad must not also reach the card, where it would mean continue.
    EXPECT_TRUE(posted.empty()) << "no next level under the ad";
    // The next press is the card's: continue.
    escape();
    Step(0.5f);
    EXPECT_EQ(posted, std::vector<std::string>{"InitLevel"});
    EXPECT_FALSE(victory->IsUp());
    // Wait until a level other than the one just won is current; the next round shows the card for
    // that one.
    for (int f = 0; f < 20000 && !(CurrentLevel() && CurrentLevel() != won); ++f) Frame();
    won = CurrentLevel();
    ASSERT_TRUE(won);
  }
}

TEST_F(PopupsTest, VictoryHasNoEarnButtonInAdMode) {
  Boot();
  // The remote configuration forces paid hints on at start; ad mode is a
  // config the game can still be given later.
  DataManager::InstanceIfAny()->GameConfig().isUseBrainPoint = false;
  auto* victory = Panel<UIPopupVictory>();
  victory->Show(CurrentLevel());
  // Checked with no frame in between: Show decides on the button from the config set above.
  EXPECT_FALSE(victory->btnAddBraindAds->gameObject()->activeSelf());
}

TEST_F(PopupsTest, EscapeClosesTheTopPopupOnly) {
  Boot();
  auto* setting = Panel<UISetting>();
  auto* language = Panel<UIPopupLanguage>();
  // Settings open first and the language list second, which makes the list the top popup.
  EventDispatcher::Instance()->PostEvent(EventID::ShowSetting);
  Step(0.4f);
  EventDispatcher::Instance()->PostEvent(EventID::ShowLanguage);
  Step(0.4f);
  ASSERT_TRUE(setting->IsUp() && language->IsUp());
  // Back reports whether it found something to close.
  EXPECT_TRUE(UIBackKey::Back(scene()));
  Step(0.4f);
  EXPECT_FALSE(language->IsUp());
  EXPECT_TRUE(setting->IsUp()) << "the popup under it stays";
  EXPECT_TRUE(UIBackKey::Back(scene()));
  Step(0.4f);
  EXPECT_FALSE(setting->IsUp());
  EXPECT_FALSE(UIBackKey::Back(scene())) << "nothing left to close";

  // The back key twice while the popups are still coming in closes one each.
  auto* core = scene().FindObjectOfType<GameCoreManager>();
  EventDispatcher::Instance()->PostEvent(EventID::ShowSetting);
  Step(0.4f);
  EventDispatcher::Instance()->PostEvent(EventID::ShowLanguage);
  // A single frame leaves the language list still coming in.
  Frame();
  EXPECT_TRUE(UIBackKey::Back(scene()));
  // No frame runs between the two calls, so the second must pass over the list, which is already
  // on its way out, and take the settings.
  EXPECT_TRUE(UIBackKey::Back(scene()));
  Step(0.6f);
  EXPECT_FALSE(language->IsUp());
  EXPECT_FALSE(setting->IsUp());
  // Popups closed halfway through their entrance must still give back their count, or the level
  // would stay blocked.
  EXPECT_EQ(core->popupShow, 0);
  EXPECT_FALSE(UIBackKey::Back(scene()));
}

TEST_F(PopupsTest, ChoosingALanguageRelocalisesEveryVisibleLabelAtOnce) {
  Boot();
  auto* setting = Panel<UISetting>();
  auto* language = Panel<UIPopupLanguage>();
  auto* hud = scene().FindObjectOfType<UIIngame>();
  EventDispatcher::Instance()->PostEvent(EventID::ShowSetting);
  Step(0.4f);
  // Opened by the button in settings, so the settings stay up behind the list and their labels can
  // be checked too.
  setting->btnLanguage->Press();
  Step(0.4f);
  ASSERT_TRUE(language->IsUp() && setting->IsUp());
  ASSERT_EQ(language->languageObjs.size(), 10u);
  LanguageObj* japanese = nullptr;
  for (const auto& row : language->languageObjs)
    if (row->stringLanguage == "Japanese") japanese = row.get();
  ASSERT_TRUE(japanese);
  // While the game is in English the row has its English name; once chosen, it changes to Japanese
  // script.
  EXPECT_EQ(japanese->txt->text(), "JAPANESE");

  // No frame is run from here to the end of the test, so every change checked below has to happen
  // inside the press.
  japanese->btn->Press();
  EXPECT_EQ(Localization::Language(), "Japanese");
  // Stored at once, without waiting for the popup to close.
  EXPECT_EQ(PlayerPrefs::GetString(LocalizationSetup::CurrentLanguage), "Japanese");
  EXPECT_TRUE(language->IsUp()) << "the list stays open";
  EXPECT_EQ(setting->currentLanguageImg->spriteSource(), "image:art/flags/Japanese.svg");
  EXPECT_EQ(japanese->btn->GetComponent<Image>()->spriteSource(), japanese->selected);
  // Exactly one row may look selected, so the previous choice must have lost its mark.
  for (const auto& row : language->languageObjs) {
    if (row.get() != japanese) {
      EXPECT_EQ(row->btn->GetComponent<Image>()->spriteSource(), row->notSelected);
    }
  }
  EXPECT_EQ(japanese->txt->text(), "日本語");
  EXPECT_EQ(hud->txtQuestion->text(), Localization::Get("Text_Level_1", "Japanese").value());
  EXPECT_EQ(hud->txtCurrentLevel->text(), "ステージ1") << "the level label follows the language";
  int labels = 0;
  // The search takes in inactive objects; the next line drops those the player cannot see and
  // those without a text.
  for (LocalizationText* l : scene().FindObjectsOfType<LocalizationText>(true)) {
    if (!l->txtObj || !l->gameObject()->activeInHierarchy()) continue;
    ++labels;
    std::string want = Localization::Localize(l->localizationID);
    // Some labels are shown in capitals, so the expected text gets the same UTF-8 conversion.
    EXPECT_EQ(l->txtObj->text(), l->isUpper ? ToUpperUtf8(want) : want) << l->localizationID;
    EXPECT_NE(l->txtObj->text(), l->localizationID) << "a key shows through";
  }
  // Without a minimum, the loop would pass even if it found no labels at all.
  EXPECT_GE(labels, 8) << "the labels of settings and the language list";
}

// The music, sound and vibration rows' icons show the switch's state: the icon itself
// when on, dimmed and struck through when off; at once, after a restart and
// whatever the language.
TEST_F(PopupsTest, TheSettingsIconsShowTheirSwitchesState) {
  // The emoji drawn left of the row's label, as the player sees them.
  auto icons = [&](const char* row) {
    // The panel is looked up on every call, so this lambda keeps working after the restart below.
    Transform* r = Panel<UISetting>()->transform()->Find(std::string("Card/") + row);
    EXPECT_TRUE(r) << row;
    std::vector<std::string> seen;
    if (!r) return seen;
    // The label's left edge divides the row: an emoji whose centre lies at or beyond it is not the
    // row's icon.
    const float label = r->Find("Label")->GetComponent<RectTransform>()->worldRect().xMin();
    for (Image* img : r->gameObject()->GetComponentsInChildren<Image>()) {
      const Rect at = img->GetComponent<RectTransform>()->worldRect();
      if (img->spriteSource().rfind("emoji:", 0) != 0 || at.center().x >= label) continue;
      // An alpha below 0.99 counts as dimmed, which leaves room for rounding at full opacity.
      seen.push_back(img->spriteSource() + (img->color().a < 0.99f ? " dim" : ""));
    }
    // Sorted, so the comparison does not depend on the order of the children.
    std::sort(seen.begin(), seen.end());
    return seen;
  };
  auto toggle = [&](const char* path) {
    return Panel<UISetting>()->transform()->Find(path)->GetComponent<Toggle>();
  };
  // Off means two images: the dimmed icon and the dimmed strike over it. On means the icon alone.
  const std::vector<std::string> musicOn{"emoji:🎵"}, musicOff{"emoji:🎵 dim", "emoji:🚫 dim"};
  const std::vector<std::string> soundOn{"emoji:🔊"}, soundOff{"emoji:🔊 dim", "emoji:🚫 dim"};
  const std::vector<std::string> buzzOn{"emoji:📳"}, buzzOff{"emoji:📳 dim", "emoji:🚫 dim"};
  Boot();
  auto* setting = Panel<UISetting>();
  setting->Show();
  Step(0.5f);
  EXPECT_EQ(icons("MusicRow"), musicOn);
  EXPECT_EQ(icons("SoundRow"), soundOn);
  toggle("Card/MusicRow/Music")->isOn(false);
  Frame();
  EXPECT_EQ(icons("MusicRow"), musicOff) << "at once";
  // Switching one row must leave the others as they were.
  EXPECT_EQ(icons("SoundRow"), soundOn);
  toggle("Card/SoundRow/Sound")->isOn(false);
  Frame();
  EXPECT_EQ(icons("SoundRow"), soundOff);
  EXPECT_EQ(icons("VibrateRow"), buzzOn);
  toggle("Card/VibrateRow/Vibrate")->isOn(false);
  Frame();
  EXPECT_EQ(icons("VibrateRow"), buzzOff);

  Restart();
  // The language is held in static state that would otherwise carry over into the second boot.
  Localization::Reset();
  Boot();
  // The old pointer belongs to the scene before the restart, so fetch the panel again.
  setting = Panel<UISetting>();
  setting->Show();
  Step(0.5f);
  EXPECT_EQ(icons("MusicRow"), musicOff) << "after a restart";
  EXPECT_EQ(icons("SoundRow"), soundOff);
  EXPECT_EQ(icons("VibrateRow"), buzzOff);
  // Each round starts and ends with music off, so every language sees the change in both
  // directions.
  for (const char* lang : {"Vietnamese", "Russian", "Japanese"}) {
    SCOPED_TRACE(lang);
    LocalizationSetup::Choose(lang);
    Frame();
    EXPECT_EQ(icons("MusicRow"), musicOff);
    toggle("Card/MusicRow/Music")->isOn(true);
    Frame();
    EXPECT_EQ(icons("MusicRow"), musicOn);
    toggle("Card/MusicRow/Music")->isOn(false);
    Frame();
  }
}

TEST_F(PopupsTest, TheChosenLanguageSurvivesARestartAndTheFirstStartIsEnglish) {
  Boot();
  EXPECT_EQ(Localization::Language(), "English");
  EXPECT_EQ(PlayerPrefs::GetString(LocalizationSetup::CurrentLanguage), "English")
      << "stored on the first start";
  LocalizationSetup::Choose("Korean");
  // Restart and Reset together leave the stored preference as the only source of the language.
  Restart();
  Localization::Reset();
  Boot();
  EXPECT_EQ(Localization::Language(), "Korean");
  auto* hud = scene().FindObjectOfType<UIIngame>();
  EXPECT_EQ(hud->txtQuestion->text(), "가장 큰 동물을 누르세요");
  auto* setting = Panel<UISetting>();
  // ShowFlag is called directly, so the flag is checked without opening the settings.
  setting->ShowFlag();
  EXPECT_EQ(setting->currentLanguageImg->spriteSource(), "image:art/flags/Korean.svg");

  // A stored name the game does not offer falls back to English.
  PlayerPrefs::SetString(LocalizationSetup::CurrentLanguage, "Klingon");
  // The name is written straight to the preferences, bypassing LocalizationSetup, so it is saved
  // here before the restart.
  PlayerPrefs::Save();
  Restart();
  Localization::Reset();
  Boot();
  EXPECT_EQ(Localization::Language(), "English");
}

TEST_F(PopupsTest, FiveStarsAskTheStoreForAReviewThreeStarsDoNot) {
  Boot();
  auto* rate = Panel<UIPopupRate>();
  ASSERT_EQ(rate->stars.size(), 5u);
  rate->Show();
  Step(0.4f);
  // Three stars light indices 0 to 2 with spr[1]; indices 3 and 4 keep spr[0].
  rate->Rate(3);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(rate->stars[i]->spriteSource(), rate->spr[i < 3 ? 1 : 0]) << "star " << i + 1;
  // Any answer counts as rated, a low one too, and is stored before the popup closes.
  EXPECT_EQ(PlayerPrefs::GetInt(UIPopupRate::kRateKey), 1);
  // At 0.3 s the popup is still up; the next step brings it to 0.8 s, past the half second.
  Step(0.3f);
  EXPECT_TRUE(rate->IsUp()) << "closes half a second after the tap";
  Step(0.5f);
  EXPECT_FALSE(rate->IsUp());
  EXPECT_EQ(ReviewManager::launched, 0);

  // Show opens the popup even though an answer is stored: the rule of asking once is not in the
  // popup itself.
  rate->Show();
  Step(0.4f);
  rate->Rate(5);
  rate->Rate(5);  // a second tap before it closes
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rate->stars[i]->spriteSource(), rate->spr[1]);
  Step(1);
  EXPECT_FALSE(rate->IsUp());
  // The count was 0 after the three-star answer, so this one comes from the five stars, tapped
  // twice.
  EXPECT_EQ(ReviewManager::launched, 1) << "one review for one answer";
  EXPECT_TRUE(log().Contains(LogLevel::Info, "[Review]"));
}

TEST_F(PopupsTest, RetryWithoutNetworkKeepsTheInternetPopup) {
  Boot();
  auto* internet = Panel<UIPopupInternet>();
  Watch({{EventID::InternetConnection, "Internet"}});
  Reachability::Force(NetworkReachability::NotReachable);
  EventDispatcher::Instance()->PostEvent(EventID::InternetConnection, false);
  Step(0.4f);
  ASSERT_TRUE(internet->IsUp());
  // Drops the Internet:false that opened the popup, so only what the retry posts is left.
  posted.clear();
  internet->btnRetry->Press();
  Step(0.4f);
  EXPECT_TRUE(posted.empty());
  EXPECT_TRUE(internet->IsUp());
  Reachability::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
  // With the network back, the retry posts the event, and the popup goes down.
  internet->btnRetry->Press();
  Step(0.4f);
  EXPECT_EQ(posted, std::vector<std::string>{"Internet:true"});
  EXPECT_FALSE(internet->IsUp());
}

TEST_F(PopupsTest, SettingsShowTheVersionWithoutDotsAndHomeGoesToTheMap) {
  // A pure string function, so it needs no booted scene.
  EXPECT_EQ(UISetting::VersionLabel("2.10.0"), "2100");
  EXPECT_EQ(UISetting::VersionLabel("1.2.3"), "123");
  Boot();
  auto* setting = Panel<UISetting>();
  EventDispatcher::Instance()->PostEvent(EventID::ShowSetting);
  Step(0.4f);
  // Watched only now, so the list starts after the settings were opened.
  Watch({{EventID::HideSetting, "HideSetting"}, {EventID::ShowListLevel, "ShowListLevel"}});
  setting->btnHome->Press();
  // The order matters: the settings close before the map opens.
  EXPECT_EQ(posted, (std::vector<std::string>{"HideSetting", "ShowListLevel"}));

  // The version is the build's own, the project's, not a placeholder.
  std::ifstream cmake(std::string(HS_SOURCE_DIR) + "/CMakeLists.txt");
  // Reads the whole build file into one string for the search.
  std::string text((std::istreambuf_iterator<char>(cmake)), std::istreambuf_iterator<char>());
  std::smatch m;
  // The group captures the digits and dots after VERSION, for example 1.2.3.
  ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(project\(headscratch VERSION ([0-9.]+))")));
  EXPECT_EQ(Application::version(), m[1].str());
  EXPECT_EQ(setting->txtAppVersion->text(), UISetting::VersionLabel(m[1].str()));
}

TEST_F(PopupsTest, TheSplashFillsItsBarOverSevenSecondsAndChangesCharacterEveryThree) {
  std::vector<std::string> errors;
  // Loads the game without Boot, so that the splash can be followed from its first frame.
  ASSERT_TRUE(test::GameContent::LoadGame(*this, &errors));
  auto* splash = Panel<UISplash>();
  auto* core = scene().FindObjectOfType<GameCoreManager>();
  ASSERT_TRUE(splash && splash->sld && splash->anim && core);
  Frame();
  Watch({{EventID::SplashHide, "SplashHide"}});
  EXPECT_EQ(splash->anim->AnimationName(0), "3");
  EXPECT_TRUE(splash->anim->IsLooping(0));
  Step(3.5f);
  // Half of the seven seconds: 3.5 / 7 = 0.5.
  EXPECT_NEAR(splash->sld->value(), 0.5f, 0.05f);
  // The timer starts again with each character, so at 3.5 s it stands near 0.5.
  EXPECT_LT(splash->deltaTime, 1) << "a new character came at 3 s";
  EXPECT_TRUE(splash->gameObject()->activeInHierarchy());
  EXPECT_EQ(core->popupShow, 1) << "no answers under the splash";
  // This reaches 7.5 s, past the end of the splash and late enough for the daily reward to open.
  Step(4);
  EXPECT_FALSE(splash->gameObject()->activeInHierarchy());
  EXPECT_EQ(posted, std::vector<std::string>{"SplashHide"});
  // Again 1, but for another popup: the splash gave its count back and the daily reward took one.
  EXPECT_EQ(core->popupShow, 1) << "the daily reward opened after the splash";
  EXPECT_TRUE(UIBackKey::Back(scene())) << "the back key closes the daily reward";
  Step(0.4f);
  EXPECT_EQ(core->popupShow, 0);
  EXPECT_FALSE(UIBackKey::Back(scene())) << "the splash is not a popup to close";
}

}  // namespace
}  // namespace hs
