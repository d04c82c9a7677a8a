/*
 * Plays a LevelCreativeOne built from JSON by tapping its four options and stepping time, and
 * checks which clips run, when the next pick is taken and when the pass is posted. A pick plays
 * its clip on the main skeleton, then the lose or win list, and isDisplay stays set while a loss
 * runs. Without a named winning option the first pick loses and the second wins; with one, only
 * that option wins. The durations in OptionPiece are what the steps and limits in the tests are
 * worked out from.
 */
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "game/level/LevelCreativeOne.h"
#include "tests/game/level/LevelTestKit.h"
#include "tests/support/PointerInput.h"

namespace hs::test {
namespace {

// Four options on a row; the main and sub skeletons know clips "1".."4".
std::string OptionPiece(int type, int winning = 0) {
  std::string clips = R"({"1": {"duration": 1}, "2": {"duration": 1}, "3": {"duration": 1},
                          "4": {"duration": 1}, "idle": {"duration": 1}})";
  std::string options;
  // Options 1 to 4 land at x = -3, -1, 1 and 3, since x is i * 2 - 5. Tap uses the same formula,
  // so the two must change together.
  for (int i = 1; i <= 4; ++i) {
    options += R"(, {"name": "Option)" + std::to_string(i) + R"(", "position": [)" +
               std::to_string(i * 2 - 5) + R"(, -3],
        "components": [{"type": "BoxCollider2D"},
          {"type": "Button2D", "action": [{"target": "/", "method": "ChoseOption", "arg": )" +
               std::to_string(i) + "}]}]}";
  }
  return R"({"name": "Level_1",
    "components": [{"type": "LevelCreativeOne", "optionCount": 4, "variant": )" +
         std::to_string(type) + R"(, "winningOption": )" + std::to_string(winning) +
         R"(, "timeAppearPopupWin": 0.5,
      "optionAnimMain": "Main", "optionAnimSub": "Sub",
      "optionAnimLose": [{"anim": "Sad", "animName": "cry", "isShow": true, "delay": 0}],
      "optionAnimWin": [{"anim": "Happy", "animName": "dance", "isShow": true, "delay": 0.2}]}],
    "children": [
      {"name": "Main", "components": [{"type": "SkeletonAnimation", "clips": )" +
         clips + R"(}]},
      {"name": "Sub", "components": [{"type": "SkeletonAnimation", "clips": )" +
         clips + R"(}]},
      {"name": "Sad", "active": false, "components": [)" +
         SkeletonJson({{"cry", 0.5f}, {"idle", 1.f}}) + R"(]},
      {"name": "Happy", "active": false, "components": [)" +
         SkeletonJson({{"dance", 1.f}}) + R"(]})" + options + "]}";
}

class OptionTest : public LevelWorld {
 protected:
  void SetUp() override {
    MakeData(3);
    events.Watch({EventID::OnCheckLevelPass, EventID::IngameWarning});
  }
  LevelCreativeOne* Make(int type = 1, int winning = 0) {
    auto* l = SpawnAs<LevelCreativeOne>(OptionPiece(type, winning));
    // One frame lets the level start before a test touches it.
    Frame();
    return l;
  }
  SkeletonAnimation* Anim(LevelCreativeOne* l, const char* name) {
    return l->transform()->Find(name)->gameObject()->GetComponent<SkeletonAnimation>();
  }
  void Tap(int option) { pointer.Tap({static_cast<float>(option * 2 - 5), -3}); }
  PointerInput pointer{*this};
};

TEST_F(OptionTest, NeighbourWrapsAround) {
  auto* l = Make();
  struct Case {
    int index;
    bool win;
    int sub;
  };
  // A win takes the next option and a loss the previous one, wrapping at both ends: 4 winning
  // gives 1, and 1 losing gives 4.
  const Case cases[] = {{1, false, 4}, {1, true, 2}, {4, true, 1}, {4, false, 3}, {2, false, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(l->SubOption(c.index, c.win), c.sub) << c.index << (c.win ? " win" : " lose");
}

TEST_F(OptionTest, FirstPickLosesAndTheSecondWins) {
  auto* l = Make(1);
  EXPECT_EQ(l->levelType, LevelType::OPTION);
  EXPECT_FALSE(l->checkPassCondition);
  Tap(1);
  EXPECT_TRUE(l->isDisplay);
  EXPECT_EQ(Anim(l, "Main")->AnimationName(), "1");
  EXPECT_EQ(Anim(l, "Sub")->AnimationName(), "4") << "variant 1 plays the neighbour on a loss";

  // At 1.05 s the 1 s option clip is over and the lose list is running; 0.5 s more passes the end
  // of the crying at 1.5 s.
  Step(1.05f);
  EXPECT_TRUE(l->transform()->Find("Sad")->gameObject()->activeSelf());
  EXPECT_EQ(Anim(l, "Sad")->AnimationName(), "cry");
  Step(0.5f);
  EXPECT_FALSE(l->isDisplay) << "picks are taken again after the loss";
  EXPECT_FALSE(l->transform()->Find("Sad")->gameObject()->activeSelf());
  EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 0);

  Tap(1);
  EXPECT_EQ(Anim(l, "Sub")->AnimationName(), "2");
  // 1 s of option, 0.2 s delay, then dance 1 s + 0.5 s.
  float pass = StepUntil([&] { return events.Count(EventID::OnCheckLevelPass) > 0; }, 6);
  EXPECT_NEAR(pass, 2.7f, 0.05f);
  EXPECT_TRUE(l->isPlaying) << "the win leaves covering the level to the game core";
  EXPECT_EQ(events.Count(EventID::IngameWarning), 0);
}

TEST_F(OptionTest, ARetryTappedWhileTheLossPlaysIsTakenWhenItEnds) {
  auto* l = Make(1);
  Tap(1);  // loses: 1 s of option, then 0.5 s of crying
  // The loss lasts 1.5 s. The taps come at about 0.5 s and 0.8 s, which leaves about 0.7 s until
  // the held pick is taken.
  Step(0.5f);
  Tap(3);
  EXPECT_EQ(l->step, 1) << "the loss plays out first";
  EXPECT_EQ(l->pendingPick(), 3);
  Step(0.3f);
  Tap(2);
  EXPECT_EQ(l->pendingPick(), 2) << "the last tap counts";
  float taken = StepUntil([&] { return l->step == 2; }, 3);
  EXPECT_LT(taken, 0.7f) << "taken as soon as the loss has played out";
  // The held pick is the second one, so it wins, and the sub skeleton shows the option after it,
  // 3.
  EXPECT_EQ(Anim(l, "Main")->AnimationName(), "2");
  EXPECT_EQ(Anim(l, "Sub")->AnimationName(), "3");
  EXPECT_EQ(l->pendingPick(), 0);
  Step(0.5f);
  // Only a loss keeps a tap for later; a tap during the win is dropped, so step stays at 2 to the
  // end.
  Tap(4);  // while the win plays
  EXPECT_EQ(l->pendingPick(), 0);
  StepUntil([&] { return events.Count(EventID::OnCheckLevelPass) > 0; }, 5);
  EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 1);
  EXPECT_EQ(l->step, 2);

  // A retry held while a popup opens over the level is dropped with it.
  auto* m = Make(1);
  m->ChoseOptionDefault();
  Step(0.5f);
  m->ChoseOptionDefault();
  // The default pick is held as its own marker and not as an option number.
  EXPECT_EQ(m->pendingPick(), LevelCreativeOne::kDefaultPick);
  m->SetPopup(true);
  // Only about 1 s of the loss was left, so by now it has ended. A step still at 1 with isDisplay
  // off shows that the held pick was dropped and not played.
  Step(1.5f);
  EXPECT_EQ(m->step, 1);
  EXPECT_FALSE(m->isDisplay);
  m->SetPopup(false);
  m->ChoseOptionDefault();
  EXPECT_EQ(Anim(m, "Main")->AnimationName(), "1") << "the default pick wins with option 1";
}

TEST_F(OptionTest, VariantTwoPlaysFasterAndNoNeighbourOnALoss) {
  auto* l = Make(2);
  EXPECT_FLOAT_EQ(l->timeScale, 2.f);
  EXPECT_EQ(Anim(l, "Main")->AnimationName(), "idle");
  EXPECT_FLOAT_EQ(Anim(l, "Main")->timeScale(), 2.f);
  Tap(1);
  EXPECT_EQ(Anim(l, "Main")->AnimationName(), "1");
  EXPECT_EQ(Anim(l, "Sub")->AnimationName(), "") << "nothing on the sub skeleton for a loss";
  // At time scale 2 the 1 s clip takes 0.5 s, and the crying adds at most 0.5 s, so 1.1 s covers
  // the whole loss.
  Step(1.1f);  // the main clip at double speed, then the lose list
  EXPECT_FALSE(l->isDisplay);
  Tap(4);
  EXPECT_EQ(Anim(l, "Sub")->AnimationName(), "1");
}

TEST_F(OptionTest, DefaultPickLosesWithTwoOrThreeThenWinsWithOne) {
  auto* l = Make(1);
  l->ChoseOptionDefault();
  std::string first = Anim(l, "Main")->AnimationName();
  // The losing default may be either of two options, so the test accepts both; option 1 is kept
  // for the win.
  EXPECT_TRUE(first == "2" || first == "3") << first;
  Step(2);
  l->ChoseOptionDefault();
  EXPECT_EQ(Anim(l, "Main")->AnimationName(), "1");
  EXPECT_EQ(Anim(l, "Sub")->AnimationName(), "2");
}

TEST_F(OptionTest, APlainRightControlCountsAsWrong) {
  auto* l = Make(1);
  l->RightOption();
  EXPECT_TRUE(events.Last(EventID::IngameWarning)->AsBool());
  l->SetPopup(true);
  Tap(1);
  EXPECT_EQ(l->step, 0) << "a covered level takes no picks";
}

// A piece that names its winning option: that one wins at the first pick,
// and the others lose however often they are picked.
TEST_F(OptionTest, TheNamedOptionWinsAndNoOtherEver) {
  struct Case {
    std::vector<int> picks;
    int passes;
  };
  // The last case loses twice with the same option and wins at the third pick, so the number of
  // picks made does not matter here.
  const Case cases[] = {{{3}, 1}, {{1, 2, 4}, 0}, {{2, 2, 3}, 1}};
  for (const Case& c : cases) {
    auto* l = Make(1, 3);
    // The recorder keeps counting across the cases, so each one compares with the count at its own
    // start.
    const int before = events.Count(EventID::OnCheckLevelPass);
    for (int pick : c.picks) {
      ASSERT_FALSE(l->isDisplay);
      Tap(pick);
      // A tap during a loss would be held instead of played, so each pick waits for the display to
      // end. The 6 s limit is well above the 2.7 s a win needs to post its pass.
      StepUntil([&] { return !l->isDisplay; }, 6);
    }
    EXPECT_EQ(events.Count(EventID::OnCheckLevelPass) - before, c.passes)
        << ::testing::PrintToString(c.picks);
    // The next piece puts its options in the same places, so the old one has to be gone before the
    // next tap.
    Destroy(l->gameObject());
    Frame();
  }
  // Without the field the second pick wins whatever it is (the kind's rule).
  auto* l = Make(1, 0);
  EXPECT_FALSE(l->Wins(1)) << "the first pick";
  // Wins goes by step when no option is named; on the fresh level step is 0, and 2 stands for the
  // second pick.
  l->step = 2;
  EXPECT_TRUE(l->Wins(4));
}

TEST_F(OptionTest, DefaultPickWithANamedWinnerLosesOnAnotherThenWinsWithIt) {
  auto* l = Make(1, 2);
  l->ChoseOptionDefault();
  // Without a named winner the default loses with 2 or 3. Here 2 is the winner, which leaves only
  // 3 to lose with.
  EXPECT_EQ(Anim(l, "Main")->AnimationName(), "3");
  Step(2);
  l->ChoseOptionDefault();
  EXPECT_EQ(Anim(l, "Main")->AnimationName(), "2");
  float pass = StepUntil([&] { return events.Count(EventID::OnCheckLevelPass) > 0; }, 6);
  EXPECT_GT(pass, 0);
}

}  // namespace
}  // namespace hs::test
