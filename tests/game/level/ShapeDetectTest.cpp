/*
 * Drives the line-drawing component with simulated pointer strokes over small levels built from
 * JSON, and checks what is drawn, when a stroke is judged and which bus events follow. The fixture
 * spawns one drawer, and a test then spawns a level and announces it with InitLevelInfo before
 * drawing. The LineRule in that level decides: an accepted stroke leads to OnCheckLevelPass a
 * moment later, so tests step time before counting, while a refused one posts IngameWarning. The
 * drawer and the event record outlive a level, so tests that loop over cases clear the record
 * first and destroy the level afterwards.
 */
#include <iterator>

#include "engine/core/Screen.h"
#include "engine/render/LineRenderer.h"
#include "game/core/EventDispatcher.h"
#include "game/level/CheckData.h"
#include "game/level/Level.h"
#include "game/level/LineRule.h"
#include "game/level/ShapeDetect.h"
#include "tests/game/level/LevelTestKit.h"
#include "tests/support/PointerInput.h"

namespace hs::test {
namespace {

// Both children start inactive, so an active pencil in a test means that drawing has switched it
// on.
const char* kDrawer = R"({"name": "Drawer",
  "components": [{"type": "ShapeDetect", "lineTemplate": "LineTemplate", "pencil": "Pencil"}],
  "children": [{"name": "LineTemplate", "active": false,
                "components": [{"type": "LineRenderer", "width": 0.1}]},
               {"name": "Pencil", "active": false}]})";

// A wall in the middle and a hint to its right; an optional rule on the root.
std::string LinePiece(const std::string& rule) {
  // The rule text is spliced in straight after the Level component, so it must begin with a comma;
  // an empty string gives a level without a LineRule. Rules refer to From, To and Runner by these
  // names, and the expected results depend on the positions given here.
  return R"({"name": "Level_1", "components": [{"type": "Level"})" + rule + R"(],
    "children": [
      {"name": "Wall", "tag": "Wall", "position": [0, 0], "components": [{"type": "BoxCollider2D"}]},
      {"name": "Hint", "tag": "Hint", "position": [1.5, 0], "components": [{"type": "BoxCollider2D"}]},
      {"name": "From", "position": [-2, 3]},
      {"name": "To", "position": [2, 3]},
      {"name": "Runner", "position": [-2, 3, 1]},
      {"name": "Item", "position": [0, -3],
       "components": [{"type": "CircleCollider2D", "radius": 0.5}, {"type": "DragDrop"}]}
    ]})";
}

// The view is 5.6 x 10 world units about the origin.
const std::vector<Vec2> kThroughWallAndHint = {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {1.5f, 0}, {2, 0}};
// Passes through the hint's centre and stays 1.5 units to the right of the wall's.
const std::vector<Vec2> kOverHintOnly = {{1.5f, -2}, {1.5f, -1}, {1.5f, 0}, {1.5f, 1}};
// Runs along y = 3, level with From and To and three units above the wall and the hint, so it
// touches neither.
const std::vector<Vec2> kOverNothing = {{-2, 3}, {-1, 3}, {1, 3}};

// Keeps one drawer for the whole test, spawned outside the levels, so destroying a level leaves it
// in place.
class ShapeDetectTest : public LevelWorld {
 protected:
  void SetUp() override {
    MakeData(3);
    events.Watch({EventID::OnCheckLevelPass, EventID::IngameWarning});
    drawer = SpawnAs<ShapeDetect>(kDrawer);
    Frame();
  }
  // No LevelManager is set up here, so this posts the event that normally carries the level being
  // shown. The level is returned so that a test can change it or destroy it before the next case.
  Level* UseLevel(const std::string& rule) {
    Level* l = SpawnAs<Level>(LinePiece(rule));
    EventDispatcher::Instance()->PostEvent(EventID::InitLevelInfo, l);
    Frame();
    return l;
  }
  // Null when no pass has been recorded, so assert on the result before reading its flags.
  const CheckData* LastPass() const {
    const EventPayload* p = events.Last(EventID::OnCheckLevelPass);
    return p ? p->As<CheckData>() : nullptr;
  }
  ShapeDetect* drawer = nullptr;
  PointerInput pointer{*this};
};

TEST_F(ShapeDetectTest, AStrokeAcrossAWallAndAHintReportsBoth) {
  // Both demands are switched off, so a stroke touching wall and hint is still accepted and its
  // flags reach the pass report.
  UseLevel(R"(, {"type": "LineRule", "requireHint": false, "forbidWall": false})");
  pointer.Press(kThroughWallAndHint[0]);
  ASSERT_TRUE(drawer->currentLine);
  // Read only while the button is held; the line is gone once the stroke has been handled.
  LineRenderer* line = drawer->lineRenderer.get();
  EXPECT_EQ(line->positionCount(), 3) << "two points at the press, one more for the held frame";
  EXPECT_TRUE(drawer->pencil->activeSelf());
  for (size_t i = 1; i < kThroughWallAndHint.size(); ++i) pointer.MoveTo(kThroughWallAndHint[i]);
  EXPECT_TRUE(drawer->touchWall);
  EXPECT_TRUE(drawer->touchHint);
  EXPECT_NEAR(line->GetPosition(line->positionCount() - 1).x, 2, 0.01f);
  pointer.Release();
  Step(0.2f);  // the level's win sequence ends in the pass report
  ASSERT_EQ(events.Count(EventID::OnCheckLevelPass), 1);
  const CheckData* d = LastPass();
  ASSERT_NE(d, nullptr);
  // The report keeps its values although the drawer's own flags are reset by now, as the last
  // check shows.
  EXPECT_TRUE(d->touchWall);
  EXPECT_TRUE(d->touchHint);
  EXPECT_FALSE(drawer->currentLine);
  EXPECT_FALSE(drawer->pencil->activeSelf());
  EXPECT_FALSE(drawer->touchWall) << "the flags belong to one line";
}

// Passes and warnings are the expected event counts. The stroke is null in tests that keep their
// strokes in a separate array matched by index.
struct StrokeCase {
  const char* what;
  std::string rule;
  const std::vector<Vec2>* stroke;
  int passes, warnings;
};

TEST_F(ShapeDetectTest, EachLinePieceSaysWhatAGoodStrokeIs) {
  const std::string strict = R"(, {"type": "LineRule"})";  // needs the hint, no wall
  const std::string noWall = R"(, {"type": "LineRule", "requireHint": false})";
  // The stroke through the wall also crosses the hint, so its refusal is due to the wall alone.
  // Without a rule the stroke is not judged at all: neither a pass nor a warning.
  const StrokeCase cases[] = {
      {"over the hint only", strict, &kOverHintOnly, 1, 0},
      {"through the wall", strict, &kThroughWallAndHint, 0, 1},
      {"missing the hint", strict, &kOverNothing, 0, 1},
      {"any line that keeps off the wall", noWall, &kOverNothing, 1, 0},
      {"a level without a rule takes no lines", "", &kOverHintOnly, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    events.Clear();
    Level* l = UseLevel(c.rule);
    pointer.Stroke(*c.stroke);
    Step(0.2f);
    EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), c.passes);
    int warnings = 0;
    // The payload is true for a wrong answer and false for a right one, so summing it counts the
    // wrong ones, where a plain count of posts would mix both.
    for (const auto& p : events.Payloads(EventID::IngameWarning)) warnings += p.AsBool();
    EXPECT_EQ(warnings, c.warnings);
    Destroy(l->gameObject());
    // Destruction completes at the end of a frame, so this clears the old wall and hint before the
    // next level arrives.
    Frame();
  }
}

TEST_F(ShapeDetectTest, ALongStrokePassesNoMaxLengthAndTheSceneAnswersARefusal) {
  // A frog's tongue: only a short, straight line reaches the fly. The refusal
  // invokes the rule's wrongAction (here the level's WrongOption: a second warning).
  const std::string rule =
      R"(, {"type": "LineRule", "requireHint": false, "forbidWall": false, "maxLength": 5,
      "wrongAction": [{"target": "/", "method": "WrongOption"}]})";
  const StrokeCase cases[] = {
      {"a straight stroke within the limit", rule, nullptr, 1, 0},
      {"a detour longer than the limit", rule, nullptr, 0, 2},
  };
  // Matched to the cases by index, so keep both arrays in the same order and length. The straight
  // stroke is 2 + 2 = 4 units long, under the limit of 5; the detour is 4 + 4 + 4 = 12.
  const std::vector<Vec2> strokes[] = {
      {{-2, 3}, {0, 3}, {2, 3}},
      {{-2, 3}, {-2, -1}, {2, -1}, {2, 3}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.what);
    events.Clear();
    Level* l = UseLevel(c.rule);
    pointer.Stroke(strokes[i]);
    Step(0.2f);
    EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), c.passes);
    int warnings = 0;
    for (const auto& p : events.Payloads(EventID::IngameWarning)) warnings += p.AsBool();
    EXPECT_EQ(warnings, c.warnings);
    Destroy(l->gameObject());
    Frame();
  }
}

TEST_F(ShapeDetectTest, ShortStrokesAndCoveredLevelsAreNotJudged) {
  // The rule still needs the hint, and both short strokes miss it, so they would bring warnings if
  // they were judged. Their lengths are 0 and 0.5, below the minimum of 1.
  Level* l = UseLevel(R"(, {"type": "LineRule", "minLength": 1})");
  pointer.Tap({-2, 3});
  pointer.Stroke({{-2, 3}, {-1.5f, 3}});
  EXPECT_EQ(events.Count(EventID::IngameWarning), 0) << "a tap is not a line";
  l->SetPopup(true);
  pointer.Stroke(kThroughWallAndHint);
  EXPECT_EQ(events.Count(EventID::IngameWarning), 0);
  l->SetPopup(false);
  // The same stroke as under the popup now brings a warning, which shows that the popup was what
  // kept it from being judged.
  pointer.Stroke(kThroughWallAndHint);
  EXPECT_EQ(events.Count(EventID::IngameWarning), 1);
}

TEST_F(ShapeDetectTest, TheLevelListReplacesTheLineAndSuspendsDrawing) {
  UseLevel(R"(, {"type": "LineRule", "requireHint": false})");
  pointer.Press({-2, 3});
  pointer.MoveTo({-1.5f, 3});
  pointer.MoveTo({-1, 3});
  // Kept for comparing addresses; do not dereference it once the list has replaced the line.
  GameObject* first = drawer->currentLine.get();
  EventDispatcher::Instance()->PostEvent(EventID::ShowListLevel);
  EXPECT_FALSE(drawer->canDraw);
  ASSERT_TRUE(drawer->currentLine);
  EXPECT_NE(drawer->currentLine.get(), first);
  EXPECT_EQ(drawer->lineRenderer->positionCount(), 2);
  pointer.MoveTo({0, 3});
  EXPECT_EQ(drawer->lineRenderer->positionCount(), 2) << "nothing is drawn while the list is open";
  EventDispatcher::Instance()->PostEvent(EventID::HideListLevel);
  pointer.MoveTo({1, 3});
  // The button was held throughout, so drawing resumes on the replacement line: its two starting
  // points plus this move make three.
  EXPECT_EQ(drawer->lineRenderer->positionCount(), 3);
  pointer.Release();
  Step(0.2f);
  EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 1);
}

TEST_F(ShapeDetectTest, NoStrokesFromAFinishedLevelOrWithoutAConnection) {
  // This rule accepts kOverNothing, as the last stroke shows, so the zero counts before it come
  // from the game's state and not from the stroke.
  UseLevel(R"(, {"type": "LineRule", "requireHint": false})");
  EventDispatcher::Instance()->PostEvent(EventID::FinishLevel);
  pointer.Stroke(kOverNothing);
  EXPECT_FALSE(drawer->isDrawing);
  EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 0);
  // Lifts the block left by FinishLevel, so the next stroke is held back by the connection alone.
  EventDispatcher::Instance()->PostEvent(EventID::InitLevel);
  EventDispatcher::Instance()->PostEvent(EventID::InternetConnection, false);
  pointer.Stroke(kOverNothing);
  EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 0);
  EventDispatcher::Instance()->PostEvent(EventID::InternetConnection, true);
  pointer.Stroke(kOverNothing);
  Step(0.2f);
  EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 1);
}

TEST_F(ShapeDetectTest, AReleaseOffTheScreenIsNotSeen) {
  UseLevel(R"(, {"type": "LineRule", "requireHint": false})");
  pointer.Stroke({{-2, 3}, {0, 3}, {4, 3}});  // x = 4 is past the right edge
  // The view is 5.6 units wide about the origin, so its right edge is at x = 2.8. The release at x
  // = 4 goes unnoticed and the stroke stays open.
  EXPECT_TRUE(drawer->isDrawing);
  EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 0);
  pointer.Tap({0, 3});  // a later release inside ends it
  Step(0.2f);
  EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 1);
}

// The draws flag is the expected state of both the line and the pencil. The answered flag defaults
// to false, so a row sets it only to start from a level that is already over.
struct WhereCase {
  const char* what;
  std::string rule;
  Vec2 press;
  bool draws;
  bool answered = false;
};

TEST_F(ShapeDetectTest, OnlyALineLevelIsDrawnOnAndNeverFromAnItem) {
  const std::string rule = R"(, {"type": "LineRule", "requireHint": false})";
  // Each refusal differs from the first row in one respect: the rule, the press point, which is
  // the Item's centre, or the answered state.
  const WhereCase cases[] = {
      {"a line level", rule, {-2, 3}, true},
      {"a level without a rule", "", {-2, 3}, false},
      {"a press that picks up an item", rule, {0, -3}, false},
      {"a line level already answered", rule, {-2, 3}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Level* l = UseLevel(c.rule);
    if (c.answered) l->isPlaying = false;
    pointer.Press(c.press);
    pointer.MoveTo(c.press + Vec2(0.5f, 0.5f));
    pointer.MoveTo(c.press + Vec2(1, 1));
    // Checked before the release, since a release ends the stroke and would hide the difference
    // between the cases.
    EXPECT_EQ(static_cast<bool>(drawer->currentLine), c.draws);
    EXPECT_EQ(drawer->pencil->activeSelf(), c.draws);
    pointer.Release();
    Destroy(l->gameObject());
    Frame();
  }
}

TEST_F(ShapeDetectTest, AStrokeMustRunFromTheStartToTheEnd) {
  const std::string rule =
      R"(, {"type": "LineRule", "requireHint": false, "start": "From", "end": "To"})";
  const std::string either =
      R"(, {"type": "LineRule", "requireHint": false, "start": "From", "end": "To", "bothWays": true})";
  // The fourth and fifth rows use the same backward stroke, so bothWays alone turns the refusal
  // into a pass.
  const StrokeCase cases[] = {
      {"from the start to the end", rule, nullptr, 1, 0},
      {"starting far from the start", rule, nullptr, 0, 1},
      {"ending short of the end", rule, nullptr, 0, 1},
      {"from the end back to the start", rule, nullptr, 0, 1},
      {"from the end back to the start, both ways", either, nullptr, 1, 0},
      {"both ways still ends on one of them", either, nullptr, 0, 1},
  };
  // The ends need not be hit exactly. The first stroke starts about 0.36 units from From and ends
  // 0.5 from To, and passes. The refused ones miss by more: the second starts 2.5 units from From,
  // the third ends 1.5 short of To, and the last ends 1.5 short of From.
  const std::vector<Vec2> strokes[] = {
      {{-2.3f, 3.2f}, {0, 3.5f}, {2.4f, 3.3f}},
      {{0.5f, 3}, {1.5f, 3}, {2, 3}},
      {{-2, 3}, {-0.5f, 3}, {0.5f, 3}},
      {{2, 3}, {0, 3.5f}, {-2, 3}},
      {{2, 3}, {0, 3.5f}, {-2, 3}},
      {{2, 3}, {0.5f, 3.5f}, {-0.5f, 3}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.what);
    events.Clear();
    Level* l = UseLevel(c.rule);
    pointer.Stroke(strokes[i]);
    Step(0.2f);
    EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), c.passes);
    int warnings = 0;
    for (const auto& p : events.Payloads(EventID::IngameWarning)) warnings += p.AsBool();
    EXPECT_EQ(warnings, c.warnings);
    Destroy(l->gameObject());
    Frame();
  }
}

TEST_F(ShapeDetectTest, TheRunnerFollowsTheLineBeforeTheWin) {
  Level* l = UseLevel(
      R"(, {"type": "LineRule", "requireHint": false, "start": "From", "runner": "Runner",
            "runTime": 1})");
  Transform* runner = l->transform()->Find("Runner");
  pointer.Stroke({{-2, 3}, {0, 3}, {0, 1}});  // 2 units right, then 2 down
  ASSERT_TRUE(drawer->currentLine) << "the line stays while the runner runs";
  EXPECT_TRUE(drawer->isRunning());
  // The path is 4 units long and takes 1 s, so after 0.5 s the runner has covered 2 units and
  // stands at the corner (0, 3). It is still moving, hence the wider tolerance than at the end.
  Step(0.5f);
  EXPECT_NEAR(runner->position().x, 0, 0.15f) << "halfway: at the corner";
  EXPECT_NEAR(runner->position().y, 3, 0.15f);
  // Strokes are two-dimensional, so the z of 1 given in the level must survive the run.
  EXPECT_FLOAT_EQ(runner->position().z, 1) << "it keeps its depth";
  EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 0);
  pointer.Stroke({{-2, 3}, {-1, 3}});
  EXPECT_EQ(events.Count(EventID::IngameWarning), 0) << "no second stroke while it runs";
  // Brings the total to at least 1.2 s, past the run time of 1 s, with time left for the win
  // sequence to report.
  Step(0.7f);
  EXPECT_NEAR(runner->position().x, 0, 0.01f);
  EXPECT_NEAR(runner->position().y, 1, 0.01f);
  EXPECT_FALSE(drawer->currentLine);
  EXPECT_FALSE(l->isPlaying) << "the level took the line as its answer";
  EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 1);
}

TEST_F(ShapeDetectTest, AGrownWindowIsDrawnOnWhole) {
  UseLevel(R"(, {"type": "LineRule", "requireHint": false})");
  Screen::SetSize(1080, 2600);
  // Gives the world a frame at the new size before the first press.
  Frame();
  // Near the top of the taller screen, above the old 1920-pixel area.
  pointer.PressPixel({300, 2400});
  pointer.MovePixel({500, 2450});
  pointer.MovePixel({700, 2500});
  pointer.ReleasePixel({700, 2500});
  Step(0.2f);
  // The screen size is shared static state, so it is restored before the test ends. An assertion
  // that returns early above this line would leave the tall screen to later tests.
  Screen::Reset();
  EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 1);
}

}  // namespace
}  // namespace hs::test
