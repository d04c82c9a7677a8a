// A new player's first minutes on the shipped game, through pointer input
// only: the tutorial hand of level 1 waits out the splash and the daily reward
// and goes at the first touch on the level; level 2's hand mimes its drag on
// the flag and the turtle.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataManager.h"
#include "game/level/GameCoreManager.h"
#include "game/level/Level.h"
#include "game/level/TutorialHand.h"
#include "game/screens/UIDailyReward.h"
#include "game/screens/UIPopupVictory.h"
#include "game/screens/UISplash.h"
#include "tests/support/GameContent.h"
#include "tests/support/PointerInput.h"

namespace hs {
namespace {

class FirstMinutesTest : public test::HeadlessWorld {
 protected:
  void Tap(Button* b) {
    ASSERT_TRUE(b && b->gameObject()->activeInHierarchy());
    pointer.PressPixel(b->GetComponent<RectTransform>()->worldRect().center());
    pointer.Release();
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
  GameObject* Hand() {
    Level* l = Live();
    auto* t = l ? l->GetComponent<TutorialHand>() : nullptr;
    return t && t->hand ? t->hand.get() : nullptr;
  }
  Vec2 At(const char* path) { return Live()->transform()->Find(path)->position().xy(); }
  void WaitFor(const std::function<bool()>& done, float seconds) {
    for (int f = 0; f < seconds * 60 && !done(); ++f) Frame();
  }
  test::PointerInput pointer{*this};
};

TEST_F(FirstMinutesTest, TheHandsWaitForTheLevelAndShowTheirGestureOnTheRealItems) {
  std::vector<std::string> errors;
  ASSERT_TRUE(test::GameContent::LoadGame(*this, &errors)) << ::testing::PrintToString(errors);
  auto* splash = scene().FindObjectOfType<UISplash>(true);
  auto* daily = scene().FindObjectOfType<UIDailyReward>(true);
  auto* core = scene().FindObjectOfType<GameCoreManager>(true);
  auto* victory = scene().FindObjectOfType<UIPopupVictory>(true);
  ASSERT_TRUE(splash && daily && core && victory);
  WaitFor([&] { return LiveName() == "Level_1"; }, 30);
  ASSERT_EQ(LiveName(), "Level_1");
  ASSERT_TRUE(Hand());

  // Under the splash and then the daily reward the level takes no input, and
  // the hand has nothing to teach yet.
  Step(1.f);
  EXPECT_FALSE(Hand()->activeInHierarchy()) << "under the splash";
  WaitFor([&] { return daily->IsUp() && daily->state() == UIAnimStatus::IsShow; }, 12);
  ASSERT_TRUE(daily->IsUp());
  EXPECT_FALSE(Hand()->activeInHierarchy()) << "under the daily reward";

  // The claim is a tap on the popup: it never reaches the level.
  UserData* user = DataManager::InstanceIfAny()->UserData();
  Tap(daily->lstButtonDayReward[user->currentIndexReward()].get());
  WaitFor([&] { return !daily->IsUp() && core->popupShow == 0; }, 4);
  ASSERT_EQ(core->popupShow, 0);
  Frame();
  EXPECT_TRUE(Hand()->activeInHierarchy()) << "the level takes input: the lesson starts";
  Step(2.f);
  EXPECT_TRUE(Hand()->activeInHierarchy()) << "it waits for the player";

  // The first touch on the level (a wrong answer, the mouse) ends it.
  pointer.Tap(At("Mouse"));
  Frame();
  EXPECT_FALSE(Hand()->activeInHierarchy());
  EXPECT_TRUE(Live()->isPlaying);

  // Won, and on to level 2, whose hand mimes the drag it asks for.
  pointer.Tap(At("Elephant"));
  WaitFor([&] { return victory->IsUp() && victory->state() == UIAnimStatus::IsShow; }, 10);
  ASSERT_TRUE(victory->IsUp());
  Tap(victory->btnNext.get());
  WaitFor([&] { return LiveName() == "Level_2" && Hand() && Hand()->activeInHierarchy(); }, 10);
  ASSERT_EQ(LiveName(), "Level_2");
  ASSERT_TRUE(Hand()->activeInHierarchy());
  auto* tutor = Live()->GetComponent<TutorialHand>();
  const Vec2 flag = At("Flag"), goal = At("TurtleStart");
  float nearFlag = std::numeric_limits<float>::max(), nearGoal = nearFlag;
  for (float t = 0; t < TutorialHand::kDragLoop + 0.1f; t += frameSeconds) {
    Frame();
    Vec2 tip = tutor->Fingertip();
    nearFlag = std::min(nearFlag, (tip - flag).Length());
    nearGoal = std::min(nearGoal, (tip - goal).Length());
  }
  EXPECT_LT(nearFlag, 0.1f) << "the finger presses on the flag";
  EXPECT_LT(nearGoal, 0.1f) << "and lets go at the turtle";

  // The player's own drag of the flag to the turtle ends the lesson and wins.
  pointer.Drag(flag, goal);
  EXPECT_FALSE(Hand()->activeInHierarchy());
  WaitFor([&] { return victory->IsUp(); }, 10);
  EXPECT_TRUE(victory->IsUp());
}

}  // namespace
}  // namespace hs
