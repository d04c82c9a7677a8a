/*
 * Drives a GameCoreManager through posted events and checks its popup count, the mask, the
 * recorded win and the analytics sent. The fixture creates the core, hands it a mask, spawns a
 * level and posts InitLevel before InitLevelInfo, which leaves the splash counted as one open
 * popup. A pass reported while a popup is open is held until the count reaches zero, so the tests
 * that need a win recorded at once post SplashHide first. InitLevel starts a new attempt and lets
 * the next pass count; stage data, the save file and the recorded events show the result.
 */
#include <filesystem>

#include "engine/assets/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/core/EventDispatcher.h"
#include "game/data/FileExtend.h"
#include "game/level/GameCoreManager.h"
#include "game/level/Level.h"
#include "tests/game/level/LevelTestKit.h"

namespace hs::test {
namespace {

class GameCoreTest : public LevelWorld {
 protected:
  void SetUp() override {
    // The game's registration, as at start: the screen flow's popup table
    // tells the game core which popups cover the level.
    ComponentRegistry::Instance().Use(&RegisterGameComponents);
    MakeData(20);
    GameObject* g = Create("GameCore");
    mask = Create("Mask");
    core = g->AddComponent<GameCoreManager>();
    // The core is added by code and not from JSON, so its mask has to be assigned by hand, before
    // the first event makes the core switch it.
    core->maskCollider = mask;
    events.Watch({EventID::FinishLevel});
    level = SpawnAs<Level>(R"({"name": "Level_1", "components": [{"type": "Level"}]})");
    Post(EventID::InitLevel);
    // The level travels as the payload; the same pointer is expected back in FinishLevel.
    Post(EventID::InitLevelInfo, level);
    Frame();
  }
  void Post(EventID id, const EventPayload& p = {}) {
    EventDispatcher::Instance()->PostEvent(id, p);
  }
  // This only reports a pass. Whether it is recorded now, later or not at all depends on the popup
  // count and on a win already recorded for the attempt.
  void Win() { Post(EventID::OnCheckLevelPass); }

  GameCoreManager* core = nullptr;
  GameObject* mask = nullptr;
  Level* level = nullptr;
  AnalyticsRecorder analytics;
};

TEST_F(GameCoreTest, SplashCountsAsOnePopupUntilItHides) {
  EXPECT_EQ(core->popupShow, 1);
  EXPECT_TRUE(mask->activeSelf());
  EXPECT_TRUE(level->isPopup) << "a level shown under the splash takes no answers there";

  Post(EventID::SplashHide);
  EXPECT_EQ(core->popupShow, 0);
  EXPECT_FALSE(mask->activeSelf());
  EXPECT_FALSE(level->isPopup);
  EXPECT_TRUE(log().Contains("popupShow-: 0"));
}

TEST_F(GameCoreTest, APassReportedUnderAPopupIsRecordedWhenItCloses) {
  Post(EventID::SplashHide);
  Post(EventID::ShowSetting);  // opened during the win sequence
  Post(EventID::ShowListLevel);
  // Two popups are open here, so the pass is held at a count of 2, still held at 1 and recorded
  // when the second hide brings the count to 0.
  Win();
  EXPECT_EQ(events.Count(EventID::FinishLevel), 0);
  EXPECT_EQ(Stage(1)->winCount, 0);
  Post(EventID::HideListLevel);
  EXPECT_EQ(events.Count(EventID::FinishLevel), 0) << "one popup is still open";
  Post(EventID::HideSetting);
  EXPECT_EQ(events.Count(EventID::FinishLevel), 1);
  EXPECT_EQ(Stage(1)->winCount, 1);
  EXPECT_TRUE(core->isWin);
  // One more show and hide brings the count back to zero, which would record the pass again if it
  // had not been used up.
  Post(EventID::ShowSetting);
  Post(EventID::HideSetting);
  EXPECT_EQ(events.Count(EventID::FinishLevel), 1) << "recorded once";

  // A pass kept for one attempt is not carried into the next.
  Post(EventID::InitLevel);
  Post(EventID::ShowSetting);
  Win();
  // The new attempt starts while settings is still open and the pass is still held. The hide that
  // follows reaches zero with nothing left to record, so the total stays at 1.
  Post(EventID::InitLevel);
  Post(EventID::HideSetting);
  EXPECT_EQ(events.Count(EventID::FinishLevel), 1);
}

TEST_F(GameCoreTest, PopupCountFollowsShowsAndHidesAndNeverGoesBelowZero) {
  Post(EventID::SplashHide);
  Post(EventID::ShowSetting);
  EXPECT_TRUE(level->isPopup);
  Post(EventID::ShowListLevel);
  EXPECT_EQ(core->popupShow, 2);
  EXPECT_TRUE(log().Contains("popupShow+: 2"));
  Post(EventID::HideListLevel);
  EXPECT_TRUE(level->isPopup);
  EXPECT_TRUE(mask->activeSelf());
  Post(EventID::HideSetting);
  EXPECT_EQ(core->popupShow, 0);
  EXPECT_FALSE(level->isPopup);
  EXPECT_FALSE(mask->activeSelf());
  Post(EventID::HideDailyReward);  // one hide too many
  EXPECT_EQ(core->popupShow, 0);
  // Counting up from 0 gives 1; had the surplus hide taken the count to -1, this show would only
  // bring it back to 0.
  Post(EventID::ShowDailyReward);
  EXPECT_EQ(core->popupShow, 1);
}

TEST_F(GameCoreTest, AScreenCountsOnceHoweverOftenItIsShown) {
  Post(EventID::SplashHide);
  Post(EventID::SplashHide);  // a second one finds the splash gone
  EXPECT_EQ(core->popupShow, 0);
  Post(EventID::ShowListLevel);
  // Each round shows two screens but hides one. A plain counter would go 1, 2, 1, 2 in the first
  // round and end the loop at 4; counting each screen once keeps it at 1.
  for (int i = 0; i < 3; ++i) {
    Post(EventID::ShowSetting);
    Post(EventID::HideSetting);
    Post(EventID::ShowListLevel);  // settings' "Level map" while the map is up
  }
  EXPECT_EQ(core->popupShow, 1);
  Post(EventID::ShowDailyReward);
  Post(EventID::ShowDailyReward);
  EXPECT_EQ(core->popupShow, 2);
  Post(EventID::HideDailyReward);
  Post(EventID::HideDailyReward);
  EXPECT_EQ(core->popupShow, 1) << "the second hide leaves the map counted";
  Post(EventID::HideListLevel);
  EXPECT_EQ(core->popupShow, 0);
  EXPECT_FALSE(level->isPopup);
  EXPECT_FALSE(mask->activeSelf());
}

TEST_F(GameCoreTest, FirstPassRecordsTheWinOnceAndMovesOn) {
  Post(EventID::SplashHide);
  Win();
  Win();  // a second report of the same attempt
  ASSERT_EQ(events.Count(EventID::FinishLevel), 1);
  EXPECT_EQ(events.Last(EventID::FinishLevel)->AsComponent<Level>(), level);
  EXPECT_TRUE(core->isWin);
  EXPECT_TRUE(mask->activeSelf()) << "the mask covers a won level";
  EXPECT_EQ(Stage(1)->winCount, 1);
  EXPECT_TRUE(Stage(2)->isUnlocked);
  EXPECT_EQ(data->CurrentStage(), Stage(2));
  // The whole list is compared, so a second entry left by the repeated report would fail here too.
  ASSERT_EQ(data->needUpdateLevel, std::vector<int32_t>{0});
  // The save is written on another thread; without the flush the check for the file could run
  // before the write.
  FileExtend::FlushSaves();  // the writer thread has it
  EXPECT_TRUE(std::filesystem::exists(dataDir() + "/GameData.gd"));

  ASSERT_EQ(analytics.Count("level_pass"), 1);
  const auto& params = analytics.sent().back().params;
  // Params is an ordered list of pairs, so the order counts as well as the values. The hint test
  // relies on this when it reads UseHint from the back.
  AnalyticsManager::Params expected = {{"Level", "1"}, {"FailCount", "0"}, {"UseHint", "_no"}};
  EXPECT_EQ(params, expected);

  // The next attempt takes reports again.
  Post(EventID::InitLevel);
  EXPECT_FALSE(core->isWin);
  // The popup count is zero both before and after; it was the win alone that kept the mask up, and
  // the new attempt takes it down.
  EXPECT_FALSE(mask->activeSelf());
}

TEST_F(GameCoreTest, HintFlagIsSentAndClearedByTheNextLevel) {
  Post(EventID::SplashHide);
  Post(EventID::ShowHint);
  Win();
  ASSERT_EQ(analytics.Count("level_pass"), 1);
  EXPECT_EQ(analytics.sent().back().params.back(),
            (std::pair<std::string, std::string>("UseHint", "_yes")));
  Post(EventID::InitLevel);
  Post(EventID::InitLevelInfo, level);
  EXPECT_FALSE(core->useHint);
}

TEST_F(GameCoreTest, LevelFifteenReportsItsMilestoneOnlyOnTheFirstWin) {
  Post(EventID::SplashHide);
  UnlockTo(15);
  Win();
  EXPECT_EQ(analytics.Count("pass_level_15"), 1);
  EXPECT_EQ(analytics.attributions, 1);
  EXPECT_EQ(analytics.Count("level_pass"), 1);

  // The first win moved the current stage on to 16, so stage 15 has to be made current again for
  // the replay to count for it.
  data->CurrentStage(Stage(15));
  Post(EventID::InitLevel);
  Win();
  EXPECT_EQ(Stage(15)->winCount, 2);
  EXPECT_EQ(analytics.Count("pass_level_15"), 1);
  EXPECT_EQ(analytics.attributions, 1);
  EXPECT_EQ(analytics.Count("level_pass"), 1) << "level 16 was already unlocked";
}

TEST_F(GameCoreTest, ReplayingAnOldLevelMakesTheOneAfterItCurrent) {
  Post(EventID::SplashHide);
  UnlockTo(10);
  data->CurrentStage(Stage(3));
  Win();
  EXPECT_EQ(Stage(3)->winCount, 1);
  // This is the first win of stage 3, yet no level_pass is sent, because stage 4 was already
  // unlocked. The event follows progress, not the stage's own win count.
  EXPECT_EQ(analytics.Count("level_pass"), 0);
  // The current stage becomes 3 + 1 = 4, not the furthest unlocked stage, 10.
  EXPECT_EQ(data->CurrentStage(), Stage(4));
  EXPECT_TRUE(Stage(10)->isUnlocked);
  EXPECT_FALSE(Stage(11)->isUnlocked);
  FileExtend::FlushSaves();  // the writer thread has it
  EXPECT_TRUE(std::filesystem::exists(dataDir() + "/GameData.gd"));
}

TEST_F(GameCoreTest, WinningTheLastLevelStaysOnIt) {
  Post(EventID::SplashHide);
  // The data has 20 stages, so no next stage can be unlocked to mark the first clear. The event
  // must still be sent for the first win and not for the second.
  UnlockTo(20);
  Win();
  EXPECT_EQ(Stage(20)->winCount, 1);
  EXPECT_EQ(data->CurrentStage(), Stage(20));
  EXPECT_EQ(analytics.Count("level_pass"), 1) << "the first clear of the last level counts";
  EXPECT_EQ(events.Count(EventID::FinishLevel), 1);

  Post(EventID::InitLevel);
  Win();
  EXPECT_EQ(Stage(20)->winCount, 2);
  EXPECT_EQ(analytics.Count("level_pass"), 1) << "a replay is no first clear";
}

TEST_F(GameCoreTest, FocusChangesReportTheSession) {
  UnlockTo(4);
  // A negative count must reach the report unchanged, as "-1".
  Stage(4)->failCount = -1;
  scene().SendApplicationFocus(false);
  scene().SendApplicationFocus(true);
  // Exactly two events also means that nothing was sent during SetUp. The splash is still up here,
  // so session reports do not wait for popups.
  ASSERT_EQ(analytics.sent().size(), 2u);
  EXPECT_EQ(analytics.sent()[0].name, "session_end");
  EXPECT_EQ(analytics.sent()[1].name, "session_start");
  AnalyticsManager::Params expected = {{"Level", "4"}, {"FailCount", "-1"}};
  EXPECT_EQ(analytics.sent()[1].params, expected);
}

}  // namespace
}  // namespace hs::test
