// The whole cycle from launch to the next level, through pointer input only:
// launch, splash, the daily reward claimed, level 1 won, the victory popup's
// continue, level 2, the level map from the settings, level 1 again.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/data/DataManager.h"
#include "game/level/GameCoreManager.h"
#include "game/level/Level.h"
#include "game/screens/LocalizationSetup.h"
#include "game/screens/UIDailyReward.h"
#include "game/screens/UIIngame.h"
#include "game/screens/UIListLevelMap.h"
#include "game/screens/UIPopupVictory.h"
#include "game/screens/UISetting.h"
#include "game/screens/UISplash.h"
#include "tests/support/GameContent.h"

namespace hs {
namespace {

class GameCycleTest : public test::HeadlessWorld {
 protected:
  void Tap(Button* b) {
    ASSERT_TRUE(b && b->gameObject()->activeInHierarchy());
    Vec2 p = b->GetComponent<RectTransform>()->worldRect().center();
    Input::FeedMouseButton(0, true, p);
    Frame();
    Input::FeedMouseButton(0, false, p);
    Frame();
  }
  Level* Live() {
    for (Level* l : scene().FindObjectsOfType<Level>())
      if (!l->IsDestroyed()) return l;
    return nullptr;
  }
  std::string LiveName() {
    Level* l = Live();
    return l ? l->gameObject()->name() : std::string();
  }
  void WaitFor(const std::function<bool()>& done, float seconds) {
    for (int f = 0; f < seconds * 60 && !done(); ++f) Frame();
  }
};

TEST_F(GameCycleTest, LaunchSplashDailyRewardWinNextLevelMapAndReplay) {
  std::vector<std::string> errors;
  ASSERT_TRUE(test::GameContent::LoadGame(*this, &errors)) << ::testing::PrintToString(errors);
  auto* splash = scene().FindObjectOfType<UISplash>(true);
  auto* daily = scene().FindObjectOfType<UIDailyReward>(true);
  auto* core = scene().FindObjectOfType<GameCoreManager>(true);
  auto* hud = scene().FindObjectOfType<UIIngame>(true);
  auto* setting = scene().FindObjectOfType<UISetting>(true);
  auto* map = scene().FindObjectOfType<UIListLevelMap>(true);
  auto* victory = scene().FindObjectOfType<UIPopupVictory>(true);
  ASSERT_TRUE(splash && daily && core && hud && setting && map && victory);

  // The splash, then the daily reward by itself.
  WaitFor([&] { return !splash->gameObject()->activeSelf(); }, 10);
  ASSERT_FALSE(splash->gameObject()->activeSelf());
  WaitFor([&] { return daily->IsUp() && daily->state() == UIAnimStatus::IsShow; }, 2);
  ASSERT_TRUE(daily->IsUp());
  EXPECT_EQ(core->popupShow, 1);
  UserData* user = DataManager::InstanceIfAny()->UserData();
  ASSERT_EQ(user->currentIndexReward(), 0);
  int before = user->brainPoint();
  Tap(daily->lstButtonDayReward[0].get());
  EXPECT_EQ(user->brainPoint(), before + DailyRewardData{}.lstRewardBrainPoint[0]);
  WaitFor([&] { return !daily->IsUp(); }, 3);
  EXPECT_FALSE(daily->IsUp()) << "the popup closes itself after the claim";
  WaitFor([&] { return core->popupShow == 0; }, 1);
  EXPECT_EQ(core->popupShow, 0);

  // Level 1 played by the bot through pointer input, up to its victory popup.
  ASSERT_EQ(LiveName(), "Level_1");
  auto* bot = Create("AutoPlayer")->AddComponent<AutoPlayer>();
  bot->options.count = 1;
  WaitFor([&] { return bot->finished(); }, 120);
  ASSERT_TRUE(bot->finished());
  ASSERT_EQ(bot->results().size(), 1u);
  EXPECT_TRUE(bot->results()[0].solved) << bot->results()[0].failure;
  if (victory->IsUp()) Tap(victory->btnNext.get());
  WaitFor([&] { return LiveName() == "Level_2" && core->popupShow == 0; }, 10);
  ASSERT_EQ(LiveName(), "Level_2") << "the victory popup's continue started the next level";

  // The map from the settings' level map button; level 1 reopened from it.
  Step(0.5f);  // the victory popup fades out over the HUD
  Tap(hud->btnSetting.get());
  WaitFor([&] { return setting->IsUp() && setting->state() == UIAnimStatus::IsShow; }, 2);
  Tap(setting->btnHome.get());
  WaitFor([&] { return map->IsUp() && map->state() == UIAnimStatus::IsShow; }, 2);
  ASSERT_TRUE(map->IsUp());
  Step(0.3f);  // the snap to the current level
  UILevelMap* first = map->uILevels[0].get();
  UILevelMap* second = map->uILevels[1].get();
  EXPECT_EQ(second->img->spriteSource(), second->current);
  EXPECT_EQ(first->img->spriteSource(), first->done);
  EXPECT_EQ(map->direction->parent(), second->transform());
  // Level 1 sits just below the current one, on screen.
  Tap(first->btn.get());
  WaitFor([&] { return LiveName() == "Level_1" && core->popupShow == 0; }, 10);
  EXPECT_EQ(LiveName(), "Level_1");
  EXPECT_FALSE(map->IsUp());
  EXPECT_EQ(DataManager::InstanceIfAny()->CurrentStage()->index, 0);
}

// Two starts on one data folder: the second lands on the level and in the
// language the first left.
TEST_F(GameCycleTest, ProgressAndLanguageSurviveARestart) {
  Localization::Reset();
  ASSERT_TRUE(test::GameContent::LoadGame(*this));
  auto* bot = Create("AutoPlayer")->AddComponent<AutoPlayer>();
  bot->options.count = 2;
  WaitFor([&] { return bot->finished(); }, 240);
  ASSERT_TRUE(bot->finished());
  auto* setup = scene().FindObjectOfType<LocalizationSetup>(true);
  ASSERT_TRUE(setup);
  setup->Choose("French");
  WaitFor([&] { return LiveName() == "Level_3"; }, 10);
  ASSERT_EQ(DataManager::InstanceIfAny()->CurrentStage()->name, "Level_3");
  scene().Quit();

  Restart();
  Localization::Reset();
  ASSERT_TRUE(test::GameContent::LoadGame(*this));
  WaitFor([&] { return !LiveName().empty(); }, 20);
  EXPECT_EQ(LiveName(), "Level_3");
  EXPECT_EQ(Localization::Language(), "French");
  auto* hud = scene().FindObjectOfType<UIIngame>(true);
  ASSERT_TRUE(hud);
  Step(8);
  EXPECT_EQ(hud->txtQuestion->text(), Localization::Localize("Text_Level_3"));
  Localization::Reset();
}

}  // namespace
}  // namespace hs
