// The scene's answers to tempting wrong moves and the squash of a tapped
// control.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scratch/ScratchSurface.h"
#include "game/level/Button2D.h"
#include "game/level/DragDrop.h"
#include "game/level/Level.h"
#include "game/level/LevelDrag.h"
#include "game/level/Reactions.h"
#include "tests/game/level/LevelTestKit.h"
#include "tests/support/PointerInput.h"

namespace hs::test {
namespace {

// Builds on the level world with a three-stage catalog and records only IngameWarning, the event
// that WrongOption posts, so the counts in these tests are counts of wrong answers.
class ReactionsTest : public LevelWorld {
 protected:
  void SetUp() override {
    // MakeData runs a frame in which the save loads, so it comes before Watch and start-up posts
    // stay out of the record.
    MakeData(3);
    events.Watch({EventID::IngameWarning});
  }
  // The base class is fully built before this initializer runs, so handing out *this here is fine.
  PointerInput pointer{*this};
};

// A drag level: the fish goes to the bowl; the cat is a decoy that, dropped
// on the bowl, makes the bowl wobble (its "no" clip) and counts as wrong.
constexpr const char* kDragLevel = R"({"name": "L", "components": [
    {"type": "LevelDrag", "mainDrag": "Fish:DragDrop", "subDrags": ["Cat:DragDrop"], "distance": 0.6,
     "InteractionInfo": {"target": "Bowl"}},
    {"type": "SkeletonAnimation", "clips": {"no": {"duration": 0.4, "tracks": [
      {"path": "Bowl", "rotation": [[0, 0], [0.2, 20], [0.4, 0]]}]}}}], "children": [
  {"name": "Bowl", "position": [0, 2]},
  {"name": "Fish", "position": [-2, -2], "components": [{"type": "CircleCollider2D", "radius": 0.5},
     {"type": "DragDrop"},
     {"type": "DropReaction", "target": "Bowl", "distance": 3,
      "action": [{"target": "/:SkeletonAnimation", "method": "Play", "arg": "no"}]}]},
  {"name": "Cat", "position": [2, -2], "components": [{"type": "CircleCollider2D", "radius": 0.5},
     {"type": "DragDrop"},
     {"type": "DropReaction", "target": "Bowl", "distance": 1.2,
      "action": [{"target": "/:SkeletonAnimation", "method": "Play", "arg": "no"},
                 {"target": "/", "method": "WrongOption"}]}]}]})";

TEST_F(ReactionsTest, ADecoyDroppedOnTheTargetMakesTheSceneReactOnce) {
  GameObject* g = Spawn(kDragLevel);
  Frame();
  auto* skel = g->GetComponent<SkeletonAnimation>();
  // Let go far from the bowl: nothing.
  pointer.Drag({2, -2}, {2, -1});
  // The predicate is constantly false, so this is a plain half-second wait. The release at (2, -1)
  // lies about 3.6 units from the bowl at (0, 2), well beyond the decoy's reach of 1.2.
  StepUntil([] { return false; }, 0.5f);
  EXPECT_EQ(skel->AnimationName(1), "");
  EXPECT_EQ(events.Count(EventID::IngameWarning), 0);
  // On the bowl: the clip plays on its own track and the answer is wrong.
  pointer.Drag({2, -2}, {0, 2});
  StepUntil([] { return false; }, 0.5f);
  // The wait is longer than the 0.4 s clip, so a set name does not show that the clip is still
  // moving.
  EXPECT_EQ(skel->AnimationName(1), "no");
  EXPECT_EQ(events.Count(EventID::IngameWarning), 1);
  EXPECT_EQ(skel->AnimationName(0), "") << "the level's own track is left alone";
  // A wrong drop must leave the level open, so the player can still bring the fish.
  EXPECT_TRUE(g->GetComponent<Level>()->isPlaying);
}

TEST_F(ReactionsTest, AnItemThatSolvesTheLevelGetsNoReaction) {
  GameObject* g = Spawn(kDragLevel);
  Frame();
  // The fish's reaction covers everything near the bowl, the answer included:
  // the verdict waits until the drop has been judged.
  pointer.Drag({-2, -2}, {0, 2});
  // The drop point is the bowl's own position, inside both the level's 0.6 and the reaction's 3. A
  // full second gives a late reaction time to show, so the empty track below means it was dropped
  // and not merely pending.
  StepUntil([] { return false; }, 1.0f);
  EXPECT_FALSE(g->GetComponent<Level>()->isPlaying) << "solved";
  EXPECT_EQ(g->GetComponent<SkeletonAnimation>()->AnimationName(1), "");
}

TEST_F(ReactionsTest, AScratchedDecoyReactsOnTheReleasePastItsShare) {
  // Blanket, the main surface, sits at y = -3, away from all the strokes, so the level stays
  // unsolved while Hollow at the origin is scratched.
  GameObject* g = Spawn(R"({"name": "L", "components": [
    {"type": "LevelErase", "mainEraseList": ["Blanket:ScratchSurface"], "subEraseList": ["Hollow:ScratchSurface"]},
    {"type": "SkeletonAnimation", "clips": {"owl": {"duration": 0.5, "tracks": [
      {"path": "Owl", "active": [[0, true], [0.5, false]]}]}}}], "children": [
    {"name": "Owl", "active": false},
    {"name": "Blanket", "position": [0, -3],
     "components": [{"type": "ScratchSurface", "sprite": "shape:rect", "size": 1}]},
    {"name": "Hollow", "components": [{"type": "ScratchSurface", "sprite": "shape:rect", "size": 2,
       "brushRadius": 0.5},
       {"type": "ScratchReaction", "share": 0.3,
        "action": [{"target": "/:SkeletonAnimation", "method": "Play", "arg": "owl"},
                   {"target": "/", "method": "WrongOption"}]}]}]})");
  Frame();
  auto* surface = g->transform()->Find("Hollow")->gameObject()->GetComponent<ScratchSurface>();
  pointer.Drag({-0.9, 0.9}, {-0.9, 0.6}, 3);  // a small scratch
  Frames(3);
  // Guards the next check: had this scratch already passed the 0.3 share, a count of zero would
  // say nothing about the threshold.
  ASSERT_LT(surface->EraseProgress(), 0.3f);
  EXPECT_EQ(events.Count(EventID::IngameWarning), 0);
  // Four rows half a unit apart, equal to the brush radius of 0.5, so neighbouring passes overlap
  // and the erased share climbs well past 0.3 in one press.
  pointer.Stroke({{-0.9, 0.9},
                  {0.9, 0.9},
                  {0.9, 0.4},
                  {-0.9, 0.4},
                  {-0.9, -0.1},
                  {0.9, -0.1},
                  {0.9, -0.6},
                  {-0.9, -0.6}});
  Frames(3);
  ASSERT_GE(surface->EraseProgress(), 0.3f);
  EXPECT_EQ(events.Count(EventID::IngameWarning), 1);
  EXPECT_EQ(g->GetComponent<SkeletonAnimation>()->AnimationName(1), "owl");
  // Another release with the share already passed; the reaction must not fire again.
  pointer.Drag({-0.9, -0.9}, {0.9, -0.9}, 4);
  Frames(3);
  EXPECT_EQ(events.Count(EventID::IngameWarning), 1) << "once";
}

TEST_F(ReactionsTest, ATappedControlSquashesAndComesBackToItsScale) {
  // Apple rests at 1.5 so that a squash returning to a fixed scale of 1 would fail. Both buttons
  // call WrongOption, which makes taps countable.
  GameObject* g = Spawn(R"({"name": "L", "components": [{"type": "Level"}], "children": [
    {"name": "Apple", "scale": 1.5, "components": [{"type": "BoxCollider2D"},
       {"type": "Button2D", "action": [{"target": "/", "method": "WrongOption"}]}]},
    {"name": "Still", "position": [2, 0], "components": [{"type": "BoxCollider2D"},
       {"type": "Button2D", "squash": false, "action": [{"target": "/", "method": "WrongOption"}]}]}]})");
  Transform* apple = g->transform()->Find("Apple");
  Frame();
  pointer.Press({0, 0});
  Frames(3);
  Vec3 s = apple->localScale();
  // The resting scale is uniform, so any difference between x and y comes from the squash.
  EXPECT_NE(s.x, s.y) << "squashed while pressed";
  pointer.Release();
  // If the resting scale were read again here, the squashed value would become the one returned
  // to.
  pointer.Tap({0, 0});  // a second tap mid-squash does not stack
  StepUntil([] { return false; }, Button2D::kSquashTime + 0.1f);
  EXPECT_FLOAT_EQ(apple->localScale().x, 1.5f) << "back to its own scale";
  EXPECT_FLOAT_EQ(apple->localScale().y, 1.5f);
  pointer.Tap({2, 0});
  Frames(2);
  EXPECT_FLOAT_EQ(g->transform()->Find("Still")->localScale().x, 1);
  EXPECT_FLOAT_EQ(g->transform()->Find("Still")->localScale().y, 1);
  // One press and release plus one tap on Apple, and one tap on Still: a control without the
  // squash still acts.
  EXPECT_EQ(events.Count(EventID::IngameWarning), 3);
}

}  // namespace
}  // namespace hs::test
