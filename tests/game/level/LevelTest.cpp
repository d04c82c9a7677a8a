/*
 * Plays single levels from spawn to pass and checks the events they post. The fixture loads five
 * stages and watches the bus, a piece is built from JSON, and answers arrive either as pointer
 * taps through Button2D or as direct calls to RightOption. Timing is checked by stepping frames
 * against the clip lengths written in the JSON. The last test changes the unlocked and current
 * stages to see when a tutorial is requested.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "game/core/EventDispatcher.h"
#include "game/level/Level.h"
#include "tests/game/level/LevelTestKit.h"
#include "tests/support/PointerInput.h"

namespace hs::test {
namespace {

// A NORMAL level: an apple that is right, a pear that is wrong.
std::string NormalPiece(const std::string& showAnim) {
  // showAnim is pasted in as raw JSON, so it must be a complete array such as ["Answer"] or [].
  // The Answer child has clip "2" of 1.5 s and clip "3" of 2 s, and the timing checks depend on
  // these lengths together with the 0.5 s timeAppearPopupWin.
  return R"({"name": "Level_1",
    "components": [{"type": "Level", "timeAppearPopupWin": 0.5, "tick": "Tick", "hint": "Hint",
                    "showAnim": )" +
         showAnim + R"(, "hideArt": ["Question"], "showArt": ["AnswerArt"]}],
    "children": [
      {"name": "Tick", "active": false},
      {"name": "Hint", "active": false},
      {"name": "Question", "components": [{"type": "SpriteRenderer", "sprite": "shape:rect"}]},
      {"name": "AnswerArt", "active": false,
       "components": [{"type": "SpriteRenderer", "sprite": "shape:circle"}]},
      {"name": "Answer", "active": false, "components": [)" +
         SkeletonJson({{"2", 1.5f}, {"3", 2.f}}) + R"(]},
      {"name": "Apple", "position": [1.5, -0.5],
       "components": [{"type": "CircleCollider2D", "radius": 0.5},
                      {"type": "Button2D", "action": [{"target": "/", "method": "RightOption"}]}]},
      {"name": "Pear", "position": [-1.5, -0.5],
       "components": [{"type": "CircleCollider2D", "radius": 0.5},
                      {"type": "Button2D", "action": [{"target": "/", "method": "WrongOption"}]}]}
    ]})";
}

class LevelTest : public LevelWorld {
 protected:
  void SetUp() override {
    MakeData(5);
    events.Watch({EventID::OnCheckLevelPass, EventID::IngameWarning, EventID::HintTextContent,
                  EventID::LevelContent, EventID::ShowTutorial});
  }
  // The frame after the spawn lets the level start before a test touches it, so callers get a
  // level that is already listening and playing.
  Level* Make(const std::string& showAnim = R"(["Answer"])") {
    Level* l = SpawnAs<Level>(NormalPiece(showAnim));
    Frame();  // Start
    return l;
  }
  // The result of Find is used unchecked, so the name must belong to an existing child. Inactive
  // children such as Tick are found too.
  GameObject* Child(Level* l, const char* name) { return l->transform()->Find(name)->gameObject(); }
  PointerInput pointer{*this};
};

// The expected timeline follows from the piece: clip "2" runs for 1.5 s, then the tick appears and
// "3" loops. duration3 is 2 + 0.5 = 2.5 s, so the pass comes at 1.5 + 2.5 = 4 s. The tick is
// visible only from 1.5 s to 2.5 s.
TEST_F(LevelTest, RightAnswerPassesAfterTheAnswerAnimationsAndTheTick) {
  Level* level = Make();
  EXPECT_EQ(events.Count(EventID::LevelContent), 1);
  pointer.Tap({1.5f, -0.5f});
  ASSERT_FALSE(level->isPlaying);
  EXPECT_FALSE(events.Last(EventID::IngameWarning)->AsBool(true));
  EXPECT_TRUE(Child(level, "Answer")->activeSelf());
  EXPECT_TRUE(Child(level, "AnswerArt")->activeSelf());
  EXPECT_FALSE(Child(level, "Question")->activeSelf());
  auto* anim = Child(level, "Answer")->GetComponent<SkeletonAnimation>();
  EXPECT_EQ(anim->AnimationName(), "2");
  EXPECT_FLOAT_EQ(level->duration2, 1.5f);
  EXPECT_FLOAT_EQ(level->duration3(), 2.5f);

  GameObject* tick = Child(level, "Tick");
  float tickOn = StepUntil([&] { return tick->activeSelf(); }, 5);
  EXPECT_NEAR(tickOn, 1.5f, 0.05f);
  EXPECT_EQ(anim->AnimationName(), "3");
  EXPECT_TRUE(anim->IsLooping());
  // StepUntil counts from its own call, so the earlier time is added to get the time since the
  // tap.
  float tickOff = tickOn + StepUntil([&] { return !tick->activeSelf(); }, 5);
  EXPECT_NEAR(tickOff, 2.5f, 0.05f);
  EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 0);
  float pass = tickOff + StepUntil([&] { return events.Count(EventID::OnCheckLevelPass) > 0; }, 5);
  EXPECT_NEAR(pass, 4.f, 0.05f);
  // Two more seconds show that the pass is posted once and does not repeat while the "3" clip
  // loops.
  Step(2);
  EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 1);
}

// The 0.5 s of timeAppearPopupWin is added per show animation, so an empty list gives a duration3
// of 0 despite that setting, and the pass arrives within three frames.
TEST_F(LevelTest, WithoutShowAnimationsThePassFollowsAtOnce) {
  Level* level = Make("[]");
  level->RightOption();
  EXPECT_FLOAT_EQ(level->duration3(), 0.f);
  Frames(3);
  EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 1);
}

// The single IngameWarning is the one posted by the first right answer. The pear tapped later adds
// none, because isPlaying is already false.
TEST_F(LevelTest, ASecondRightTapIsIgnored) {
  Level* level = Make();
  pointer.Tap({1.5f, -0.5f});
  pointer.Tap({1.5f, -0.5f});
  pointer.Tap({-1.5f, -0.5f});  // and a wrong one after the answer
  EXPECT_EQ(events.Count(EventID::IngameWarning), 1);
  // Five seconds go past the 4 s timeline, so a second pass sequence started by the repeated tap
  // would show up in the count.
  Step(5);
  EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 1);
  EXPECT_EQ(log().Count("RIGHT True"), 1);
  EXPECT_FALSE(level->isPlaying);
}

// While the popup flag is set, wrong and right controls are both ignored: the count stays at 1 and
// the level keeps playing. Clearing the flag must make the same apple work again.
TEST_F(LevelTest, WrongAnswersWarnAndAreIgnoredUnderAPopup) {
  Level* level = Make();
  pointer.Tap({-1.5f, -0.5f});
  ASSERT_EQ(events.Count(EventID::IngameWarning), 1);
  EXPECT_TRUE(events.Last(EventID::IngameWarning)->AsBool());
  level->SetPopup(true);
  pointer.Tap({-1.5f, -0.5f});
  pointer.Tap({1.5f, -0.5f});
  EXPECT_EQ(events.Count(EventID::IngameWarning), 1);
  EXPECT_TRUE(level->isPlaying);
  level->SetPopup(false);
  pointer.Tap({1.5f, -0.5f});
  EXPECT_FALSE(level->isPlaying);
}

// With checkPassCondition false, RightOption takes the wrong-answer path: it posts a true warning
// and leaves the level open. An open hint is closed as well, just as on a correct answer.
TEST_F(LevelTest, ARightControlBeforeThePassConditionCountsAsWrong) {
  Level* level = Make();
  level->checkPassCondition = false;
  Child(level, "Hint")->SetActive(true);
  level->RightOption();
  EXPECT_TRUE(level->isPlaying);
  EXPECT_TRUE(events.Last(EventID::IngameWarning)->AsBool());
  EXPECT_TRUE(log().Contains("RIGHT False"));
  EXPECT_FALSE(Child(level, "Hint")->activeSelf());
}

TEST_F(LevelTest, HintOnANormalLevelShowsTheHintAndAsksForText0) {
  Level* level = Make();
  EventDispatcher::Instance()->PostEvent(EventID::ShowHint);
  EXPECT_TRUE(Child(level, "Hint")->activeSelf());
  ASSERT_EQ(events.Count(EventID::HintTextContent), 1);
  EXPECT_EQ(events.Last(EventID::HintTextContent)->AsInt(-1), 0);
  level->RightOption();
  EXPECT_FALSE(Child(level, "Hint")->activeSelf());
}

// duration2 is the longest "2" clip, max(1, 0.5) = 1. For duration3, A lacks "3" and is skipped
// along with its wait, which leaves B with 1 + 0.5 = 1.5.
TEST_F(LevelTest, MissingAnswerClipsAreLoggedAndSkipped) {
  Level* level = SpawnAs<Level>(R"({"name": "L", "components": [{"type": "Level",
      "showAnim": ["A", "B"], "timeAppearPopupWin": 0.5}],
    "children": [{"name": "A", "components": [)" +
                                SkeletonJson({{"2", 1.f}}) + R"(]},
                 {"name": "B", "components": [)" +
                                SkeletonJson({{"2", 0.5f}, {"3", 1.f}}) + R"(]}]})");
  Frame();
  level->RightOption();
  EXPECT_FLOAT_EQ(level->duration2, 1.f);
  EXPECT_FLOAT_EQ(level->duration3(), 1.5f) << "A has no \"3\" and adds nothing";
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "no animation \"3\""));
}

// The longest clip plus a single wait would be 2.5. The expected 3 shows that B adds its wait even
// though its clip is shorter than A's.
TEST_F(LevelTest, DurationThreeAddsTheWaitOncePerShowAnimation) {
  Level* level = SpawnAs<Level>(R"({"name": "L", "components": [{"type": "Level",
      "showAnim": ["A", "B"], "timeAppearPopupWin": 0.5}],
    "children": [{"name": "A", "components": [)" +
                                SkeletonJson({{"3", 2.f}}) + R"(]},
                 {"name": "B", "components": [)" +
                                SkeletonJson({{"3", 1.f}}) + R"(]}]})");
  EXPECT_FLOAT_EQ(level->duration3(), 3.f);  // max(2 + 0.5, 1) + 0.5
}

struct TutorialCase {
  int level;
  int unlockedUpTo;
  int expected;  // 0: none
};

// The order of the cases matters: UnlockTo only unlocks and never locks again, so unlockedUpTo
// must not fall from one row to the next. Level 1 gets tutorial 1 while level 2 is locked, and
// none once it is unlocked.
TEST_F(LevelTest, TutorialsShowOnlyUntilTheFirstTwoLevelsArePassed) {
  const TutorialCase cases[] = {{1, 1, 1}, {1, 2, 0}, {2, 2, 2}, {2, 3, 0}, {3, 3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " unlocked to " +
                 std::to_string(c.unlockedUpTo));
    UnlockTo(c.unlockedUpTo);
    // UnlockTo has just made the furthest stage current. This line moves back to the level under
    // test, as in a replay of level 1 with level 2 open.
    data->CurrentStage(Stage(c.level));
    events.Clear();
    GameObject* g = Spawn(NormalPiece("[]"));
    EXPECT_EQ(g->GetComponent<Level>()->index, c.level - 1);
    // The request is delayed: nothing after 0.2 s, and it must have come by 0.3 s.
    Step(0.2f);
    EXPECT_EQ(events.Count(EventID::ShowTutorial), 0);
    Step(0.1f);
    if (c.expected == 0) {
      EXPECT_EQ(events.Count(EventID::ShowTutorial), 0);
    } else {
      ASSERT_EQ(events.Count(EventID::ShowTutorial), 1);
      EXPECT_EQ(events.Last(EventID::ShowTutorial)->AsInt(), c.expected);
    }
    // The old level is removed and a frame is run, so it cannot post into the next case's count.
    Destroy(g);
    Frame();
  }
}

}  // namespace
}  // namespace hs::test
