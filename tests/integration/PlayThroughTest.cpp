// The shipped game played as a player plays it: the game scene, real pointer
// input through the autoplay bot, and a restart that must keep the progress.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/render/TextMesh.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/content/QuestionLabel.h"
#include "game/content/VictoryStandIn.h"
#include "game/data/DataManager.h"
#include "game/level/GameCoreManager.h"
#include "game/level/Level.h"
#include "tests/support/GameContent.h"
#include "tests/support/PointerInput.h"

namespace hs {
namespace {

class PlayThroughTest : public test::HeadlessWorld {
 protected:
  // Plays `count` stages from the first; returns the bot (owned by the scene).
  AutoPlayer* Play(int count) {
    std::vector<std::string> errors;
    EXPECT_TRUE(test::GameContent::LoadGame(*this, &errors)) << ::testing::PrintToString(errors);
    auto* bot = Create("AutoPlayer")->AddComponent<AutoPlayer>();
    bot->options.count = count;
    bot->report = [this](const std::string& line) { lines.push_back(line); };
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
    EXPECT_EQ(r.wrongRefused, r.wrongSteps) << r.name;
  }
  EXPECT_EQ(bot->results()[0].name, "Level_1");
  EXPECT_EQ(bot->results()[2].name, "Level_3");
  // Each win unlocked the next stage and wrote the save.
  DataManager* data = DataManager::InstanceIfAny();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->CurrentStage()->name, "Level_4");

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
  auto* victory = scene().FindObjectOfType<VictoryStandIn>();
  ASSERT_TRUE(victory && victory->panel);
  EXPECT_TRUE(victory->panel->activeInHierarchy());
  EXPECT_EQ(victory->winText->text(), "An elephant is still the biggest, even when drawn tiny!");

  // The player taps the continue control (above the game core's mask).
  test::PointerInput pointer(*this);
  pointer.Tap(victory->panel->transform()->Find("Card/Next")->position().xy());
  Level* next = nullptr;
  for (int f = 0; f < 300 && !(next && next->gameObject()->name() == "Level_2"); ++f) {
    Resources::WaitIdle();  // the piece is read on the asset worker, at its own pace
    Frame();
    next = nullptr;
    for (Level* l : scene().FindObjectsOfType<Level>())
      if (!l->IsDestroyed()) next = l;
  }
  ASSERT_TRUE(next);
  EXPECT_EQ(next->gameObject()->name(), "Level_2");
  EXPECT_FALSE(victory->panel->activeInHierarchy());
}

TEST_F(PlayThroughTest, QuestionFollowsTheLevelAndTheLanguage) {
  Localization::Reset();
  ASSERT_TRUE(test::GameContent::LoadGame(*this));
  auto* label = scene().FindObjectOfType<QuestionLabel>();
  auto* core = scene().FindObjectOfType<GameCoreManager>();
  ASSERT_TRUE(label && core);
  for (int f = 0; f < 600 && !scene().FindObjectOfType<Level>(); ++f) Frame();
  Frames(2);
  // The splash stand-in let the level take answers once the data was loaded.
  EXPECT_EQ(core->popupShow, 0);
  EXPECT_EQ(label->key, "Text_Level_1");
  TextMesh* text = label->GetComponent<TextMesh>();
  EXPECT_EQ(text->text(), "Tap the largest animal");
  Localization::Language("Vietnamese");
  EXPECT_EQ(text->text(), "Chạm vào con vật lớn nhất");
  Localization::Language("English");
  Localization::Reset();
}

}  // namespace
}  // namespace hs
