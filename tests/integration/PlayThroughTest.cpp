// The shipped game played as a player plays it: the game scene, real pointer
// input through the autoplay bot, and a restart that must keep the progress.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/services/HouseAdPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/level/GameCoreManager.h"
#include "game/level/Level.h"
#include "game/screens/UIDailyReward.h"
#include "game/screens/UIIngame.h"
#include "game/screens/UIListLevelMap.h"
#include "game/screens/UIPopupVictory.h"
#include "tests/support/GameContent.h"
#include "tests/support/PointerInput.h"

namespace hs {
namespace {

// Loads the shipped game into the headless world and lets the bot play it. The bot's report lines
// are gathered in lines, where a failing check can print them.
class PlayThroughTest : public test::HeadlessWorld {
 protected:
  // Plays `count` stages from the first; returns the bot (owned by the scene).
  AutoPlayer* Play(int count, int first = 0) {
    std::vector<std::string> errors;
    // EXPECT and not ASSERT, because ASSERT can only be used in a function returning void.
    EXPECT_TRUE(test::GameContent::LoadGame(*this, &errors)) << ::testing::PrintToString(errors);
    auto* bot = Create("AutoPlayer")->AddComponent<AutoPlayer>();
    bot->options.count = count;
    bot->options.first = first;
    bot->report = [this](const std::string& line) { lines.push_back(line); };
    // At most 36,000 frames, ten minutes of play at 60 a second. A stuck bot ends the loop too, so
    // callers check finished() before they read the results.
    for (int f = 0; f < 60 * 60 * 10 && !bot->finished(); ++f) {
      Resources::WaitIdle();  // loads land on the next frame, as in --headless
      Frame();
    }
    return bot;
  }
  std::vector<std::string> lines;
};

TEST_F(PlayThroughTest, FirstThreeLevelsPlayAndProgressSurvivesARestart) {
  AutoPlayer* bot = Play(3);
  ASSERT_TRUE(bot->finished());
  ASSERT_EQ(bot->results().size(), 3u) << ::testing::PrintToString(lines);
  for (const auto& r : bot->results()) {
    EXPECT_TRUE(r.solved) << r.name << ": " << r.failure;
    // Every wrong step the bot tried has to be refused; a level that accepts one would leave
    // wrongRefused short of wrongSteps.
    EXPECT_EQ(r.wrongRefused, r.wrongSteps) << r.name;
  }
  EXPECT_EQ(bot->results()[0].name, "Level_1");
  EXPECT_EQ(bot->results()[2].name, "Level_3");
  // Each win unlocked the next stage and wrote the save.
  DataManager* data = DataManager::InstanceIfAny();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->CurrentStage()->name, "Level_4");

  // Pointers into the old scene and its managers must not be used after this, which is why data is
  // fetched again below.
  Restart();
  ASSERT_TRUE(test::GameContent::LoadGame(*this));
  Level* shown = nullptr;
  for (int f = 0; f < 600 && !shown; ++f) {
    Frame();
    shown = scene().FindObjectOfType<Level>();
  }
  data = DataManager::InstanceIfAny();
  ASSERT_TRUE(data && data->StagesAsset());
  EXPECT_EQ(data->CurrentStage()->name, "Level_4") << "the save kept the current stage";
  const auto& stages = data->StagesAsset()->list;
  // Stages 0 to 2 were won once each, which leaves stage 3 unlocked but unplayed and stage 4 still
  // locked. A count of 2 would mean a win was recorded twice.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(stages[i]->isUnlocked) << stages[i]->name;
    EXPECT_EQ(stages[i]->winCount, 1) << stages[i]->name;
  }
  EXPECT_TRUE(stages[3]->isUnlocked);
  EXPECT_FALSE(stages[4]->isUnlocked);
  ASSERT_TRUE(shown) << "a level appears after the restart";
  EXPECT_EQ(shown->gameObject()->name(), "Level_4");
}

TEST_F(PlayThroughTest, WinLineAndContinueLeadToTheNextLevel) {
  AutoPlayer* bot = Play(1);
  ASSERT_TRUE(bot->finished());
  ASSERT_TRUE(bot->results()[0].solved);
  auto* victory = scene().FindObjectOfType<UIPopupVictory>(true);
  ASSERT_TRUE(victory && victory->txtVictory && victory->btnNext);
  Step(1.5f);  // the card comes in after the punchline
  EXPECT_TRUE(victory->IsUp());
  EXPECT_EQ(victory->txtVictory->text(), Localization::Localize("Win_Level_1"));
  // Both sides of the check above come from the same table, so equality says nothing of the
  // wording. This word ties it to the real English line.
  EXPECT_NE(victory->txtVictory->text().find("elephant"), std::string::npos);

  // The player presses continue (the popup is over the game core's mask): the
  // next level waits for the finger to lift, so the press cannot reach it.
  test::PointerInput pointer(*this);
  Vec2 at = victory->btnNext->GetComponent<RectTransform>()->worldRect().center();
  // Only the press: the button stays held through the next 20 frames, during which no Level_2 may
  // be built.
  pointer.PressPixel(at);
  Frames(20);
  for (Level* l : scene().FindObjectsOfType<Level>())
    EXPECT_EQ(l->gameObject()->name(), "Level_1") << "nothing built under a held press";
  EXPECT_TRUE(victory->IsUp());
  pointer.ReleasePixel(at);
  Level* next = nullptr;
  // The old level can stay alive for a while after the release, so the loop goes on until the live
  // level is named Level_2. The limit is generous because the piece loads on another thread.
  for (int f = 0; f < 20000 && !(next && next->gameObject()->name() == "Level_2"); ++f) {
    Resources::WaitIdle();  // the piece is read on the asset worker, at its own pace
    Frame();
    // Looked up anew each frame, since a pointer from an earlier frame may be to a level that has
    // been destroyed in the meantime.
    next = nullptr;
    for (Level* l : scene().FindObjectsOfType<Level>())
      if (!l->IsDestroyed()) next = l;
  }
  ASSERT_TRUE(next);
  EXPECT_EQ(next->gameObject()->name(), "Level_2");
  Step(0.5f);
  EXPECT_FALSE(victory->gameObject()->activeInHierarchy());
  auto* hud = scene().FindObjectOfType<UIIngame>();
  ASSERT_TRUE(hud);
  EXPECT_EQ(hud->txtCurrentLevel->text(), "LEVEL 2");
}

TEST_F(PlayThroughTest, TheWinCardSlidesInAndTheLastLevelEndsOnTheEndCard) {
  std::vector<std::string> errors;
  ASSERT_TRUE(test::GameContent::LoadGame(*this, &errors));
  DataManager* data = DataManager::InstanceIfAny();
  for (int f = 0; f < 600 && !(data && data->StagesAsset()); ++f) Frame();
  ASSERT_TRUE(data && data->StagesAsset());
  const int last = static_cast<int>(data->StagesAsset()->list.size()) - 1;
  const std::string lastName = data->StagesAsset()->list[last]->name;
  Restart();
  AutoPlayer* bot = Play(1, last);
  ASSERT_TRUE(bot->finished());
  ASSERT_TRUE(bot->results().at(0).solved) << bot->results()[0].failure;
  auto* victory = scene().FindObjectOfType<UIPopupVictory>(true);
  ASSERT_TRUE(victory && victory->card && victory->endCard && victory->btnEndCard);
  EXPECT_TRUE(victory->wonLast());
  // The punchline plays first: the card waits below the screen, then settles.
  const Rect screen = victory->GetComponent<RectTransform>()->worldRect();
  EXPECT_FALSE(screen.Overlaps(victory->card->worldRect())) << "out of sight at first";
  Frames(60 * 2);
  const Rect settled = victory->card->worldRect();
  EXPECT_TRUE(victory->cardSettled());
  EXPECT_EQ(Rect::Intersect(screen, settled), settled) << "all on the screen";
  EXPECT_LT(settled.height, screen.height * 0.3f) << "small, to leave the level in view";
  // Low on the screen, unless the last level's punchline is low: then at the top.
  if (victory->cardOnTop()) {
    EXPECT_GT(settled.center().y, screen.center().y) << "high on the screen";
  } else {
    EXPECT_LT(settled.center().y, screen.center().y) << "low on the screen";
  }
  Frames(10);
  EXPECT_FLOAT_EQ(victory->card->worldRect().y, settled.y) << "at rest after sliding in";
  // An interstitial after the win covers the card until it can be closed
  // (the bot closes it then, as a player would).
  for (int f = 0; f < 60 * 10 && HouseAdPanel::Current(); ++f) Frame();
  ASSERT_EQ(HouseAdPanel::Current(), nullptr);

  test::PointerInput pointer(*this);
  auto tap = [&pointer](Button* b) {
    const Vec2 at = b->GetComponent<RectTransform>()->worldRect().center();
    pointer.PressPixel(at);
    pointer.ReleasePixel(at);
  };
  tap(victory->btnNext.get());
  Frames(30);
  EXPECT_TRUE(victory->endCard->activeInHierarchy()) << "no level after the last: the end card";
  EXPECT_FALSE(victory->card->gameObject()->activeInHierarchy());
  EXPECT_TRUE(victory->IsUp());
  Level* shown = nullptr;
  for (Level* l : scene().FindObjectsOfType<Level>())
    if (!l->IsDestroyed()) shown = l;
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->gameObject()->name(), lastName) << "the last level is not replayed";
  auto* endText = victory->endCard->transform()->Find("EndText")->GetComponent<Text>();
  ASSERT_TRUE(endText);
  EXPECT_EQ(endText->text(), Localization::Localize("EndCard"));

  // Its button (tapped twice, as an impatient player does) goes to the level
  // list, still without a replay: every level can be picked again there.
  tap(victory->btnEndCard.get());
  tap(victory->btnEndCard.get());
  Frames(60);
  EXPECT_FALSE(victory->IsUp());
  UIListLevelMap* map = UIListLevelMap::instance();
  ASSERT_TRUE(map);
  EXPECT_TRUE(map->IsUp()) << "the end card leads to the level list";
  for (Level* l : scene().FindObjectsOfType<Level>())
    if (!l->IsDestroyed()) {
      EXPECT_EQ(l->gameObject()->name(), lastName);
    }
  auto* core = scene().FindObjectOfType<GameCoreManager>();
  ASSERT_TRUE(core);
  EXPECT_EQ(core->popupShow, 1) << "one popup up (the list), counted once";
}

TEST_F(PlayThroughTest, TheWinCardLeavesAPunchlineLowOnTheScreenInView) {
  // Level 9's answer, the birthday cake at the old tree's foot, sits low on the
  // screen: the card goes to the top on a phone and on a taller one; level 1's elephant
  // stands in the middle and the card stays low.
  const struct {
    // first is an index from 0, so 8 is level 9; the trace label adds one and reads "9 at
    // 1080x1920".
    int first, w, h;
    bool top;
  } cases[] = {{8, 1080, 1920, true}, {8, 540, 1170, true}, {0, 1080, 1920, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.first + 1) + " at " + std::to_string(c.w) + "x" +
                 std::to_string(c.h));
    // The restart comes first and the size is set before Play, so the scene is laid out for this
    // screen from its first frame.
    Restart();
    Screen::SetSize(c.w, c.h);
    AutoPlayer* bot = Play(1, c.first);
    ASSERT_TRUE(bot->finished());
    ASSERT_TRUE(bot->results().at(0).solved) << bot->results()[0].failure;
    auto* victory = scene().FindObjectOfType<UIPopupVictory>(true);
    Level* level = nullptr;
    for (Level* l : scene().FindObjectsOfType<Level>())
      if (!l->IsDestroyed()) level = l;
    ASSERT_TRUE(victory && victory->card && level);
    Frames(60 * 2);
    ASSERT_TRUE(victory->cardSettled());
    EXPECT_EQ(victory->cardOnTop(), c.top);
    const Rect screen = victory->GetComponent<RectTransform>()->worldRect();
    const Rect card = victory->card->worldRect();
    EXPECT_EQ(Rect::Intersect(screen, card), card) << "all on the screen";
    // Only art that is showing counts as the punchline; empty entries and hidden pieces cannot be
    // covered.
    for (const auto& art : level->showArt) {
      if (!art || !art->gameObject()->activeInHierarchy()) continue;
      Vec2 lo, hi;
      art->WorldBounds(lo, hi);
      // The art lives in world units and the card in screen pixels, so two opposite corners are
      // projected through the camera before the rectangles are compared.
      Vec3 a = Camera::main()->WorldToScreenPoint({lo.x, lo.y, 0});
      Vec3 b = Camera::main()->WorldToScreenPoint({hi.x, hi.y, 0});
      EXPECT_FALSE(card.Overlaps(Rect::MinMax(a.x, a.y, b.x, b.y)))
          << art->gameObject()->name() << " is under the card";
    }
    if (!c.top) continue;
    // A window made taller keeps the card as far from the top edge.
    Screen::SetSize(c.w, c.h + c.h / 5);
    // The height grew by a fifth, from 1920 to 2304 or from 1170 to 1404. These frames let the
    // layout follow before the card is measured again.
    Frames(3);
    const Rect taller = victory->GetComponent<RectTransform>()->worldRect();
    const Rect moved = victory->card->worldRect();
    // Compares the gap between card and top edge before and after the change, to within a pixel. A
    // card held at a fixed y would fail by the whole added height.
    EXPECT_NEAR(taller.yMax() - moved.yMax(), screen.yMax() - card.yMax(), 1.0f);
    EXPECT_EQ(Rect::Intersect(taller, moved), moved) << "all on the taller screen";
  }
  // The screen size is static and would otherwise carry over into the tests that follow.
  Screen::Reset();
}

TEST(WinCardPlace, TheCardGoesWhereItCoversLessOfThePunchline) {
  // The low place covers y 100 to 300 and the top one 700 to 900. A punchline from y 100 to 800,
  // 50 wide, loses 200 x 50 = 10,000 under the low place and 100 x 50 = 5,000 under the top one,
  // so the card goes up. Equal losses, zero included, keep it low.
  const Rect bottom{0, 100, 500, 200}, top{0, 700, 500, 200};
  const struct {
    Rect punchline;
    bool top;
  } cases[] = {
      {{100, 150, 50, 50}, true},    // under the usual place
      {{100, 750, 50, 50}, false},   // under the top place
      {{100, 400, 50, 100}, false},  // between them: the usual place
      {{100, 50, 50, 900}, false},   // as much under either: the usual place
      {{100, 100, 50, 700}, true},   // more of it low than high
      {{0, 0, 0, 0}, false},         // nothing known
  };
  for (const auto& c : cases)
    EXPECT_EQ(UIPopupVictory::CardGoesOnTop(bottom, top, c.punchline), c.top)
        << c.punchline.x << "," << c.punchline.y << " " << c.punchline.width << "x"
        << c.punchline.height;
}

TEST_F(PlayThroughTest, QuestionFollowsTheLevelAndTheLanguage) {
  // The chosen language is static state, so it is reset before the game loads and again at the
  // end, for the tests that follow.
  Localization::Reset();
  ASSERT_TRUE(test::GameContent::LoadGame(*this));
  auto* hud = scene().FindObjectOfType<UIIngame>();
  auto* core = scene().FindObjectOfType<GameCoreManager>();
  ASSERT_TRUE(hud && hud->txtQuestion && core);
  for (int f = 0; f < 600 && !scene().FindObjectOfType<Level>(); ++f) Frame();
  Frames(2);
  // popupShow counts the popups that are up, and the level takes answers only at 0. It is 1 here
  // for the splash and 1 again below for the daily reward, which takes over without a gap being
  // left.
  EXPECT_EQ(core->popupShow, 1) << "the splash holds the level";
  Step(7.5f);
  EXPECT_EQ(core->popupShow, 1) << "the splash bar ran out and the daily reward came up";
  ASSERT_TRUE(scene().FindObjectOfType<UIDailyReward>());
  scene().FindObjectOfType<UIDailyReward>()->Hide();
  Step(0.4f);
  EXPECT_EQ(core->popupShow, 0) << "the daily reward closed and let the level take answers";
  EXPECT_EQ(hud->currentHint, "Text_Level_1");
  EXPECT_EQ(hud->txtQuestion->text(), "Tap the largest animal");
  EXPECT_EQ(hud->txtCurrentLevel->text(), "LEVEL 1");
  Localization::Language("Vietnamese");
  // No frame runs between the language change and this check, so the text has to be replaced
  // within the call itself.
  EXPECT_EQ(hud->txtQuestion->text(), "Chạm vào con vật lớn nhất");
  Localization::Language("English");
  Localization::Reset();
}

TEST_F(PlayThroughTest, ADragLevelHeldBeforeTheDropIsWonOnce) {
  test::GameContent::Use();
  auto catalog = DataManager::LoadCatalog();
  ASSERT_TRUE(catalog);
  int first = -1;
  for (size_t i = 0; i < catalog->list.size() && first < 0; ++i) {
    std::ifstream in(test::GameContent::Root() + "/Level/" + catalog->list[i]->name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    if (text.str().find("\"LevelDrag\"") != std::string::npos) first = static_cast<int>(i);
  }
  ASSERT_GE(first, 0) << "the shipped game has a drag level";

  std::vector<std::string> errors;
  ASSERT_TRUE(test::GameContent::LoadGame(*this, &errors)) << ::testing::PrintToString(errors);
  int passes = 0;
  int owner = 0;
  EventDispatcher::Instance()->RegisterListener(
      EventID::OnCheckLevelPass,
      EventHandler(&owner, "passes", [&passes](const EventPayload&) { ++passes; }));
  auto* bot = Create("AutoPlayer")->AddComponent<AutoPlayer>();
  bot->options.first = first;
  bot->options.count = 1;
  bot->options.dragHold = 1.3f;  // a player who takes a moment before letting go
  bot->report = [this](const std::string& line) { lines.push_back(line); };
  for (int f = 0; f < 60 * 60 * 2 && !bot->finished(); ++f) {
    // Loads land on the next frame, as in --headless: a level read slower
    // than the splash would open under the daily reward the bot waits past.
    Resources::WaitIdle();
    Frame();
  }
  ASSERT_TRUE(bot->finished());
  ASSERT_EQ(bot->results().size(), 1u);
  EXPECT_TRUE(bot->results()[0].solved) << bot->results()[0].failure;
  Step(3);
  EXPECT_EQ(passes, 1) << catalog->list[first]->name << " reported its pass " << passes << " times";
}

}  // namespace
}  // namespace hs
