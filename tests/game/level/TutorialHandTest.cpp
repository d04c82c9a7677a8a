// The first levels' tutorial hand: when it shows, what ends it, and the drag
// it mimes.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/input/PointerRouter.h"
#include "game/core/EventDispatcher.h"
#include "game/level/Level.h"
#include "game/level/TutorialHand.h"
#include "tests/game/level/LevelTestKit.h"
#include "tests/support/PointerInput.h"

namespace hs::test {
namespace {

// Distance from p to the segment a..b.
float ToSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float t = std::clamp(Vec2::Dot(p - a, ab) / Vec2::Dot(ab, ab), 0.f, 1.f);
  return (p - Vec2::Lerp(a, b, t)).Length();
}

class TutorialHandTest : public LevelWorld {
 protected:
  void SetUp() override { MakeData(3); }
  void Ask(int step) { EventDispatcher::Instance()->PostEvent(EventID::ShowTutorial, step); }
  PointerInput pointer{*this};
};

TEST_F(TutorialHandTest, ItShowsOnlyWhileTheLevelTakesInputAndGoesAtTheFirstTouchOnIt) {
  GameObject* g = Spawn(R"({"name": "L", "components": [{"type": "Level"},
    {"type": "TutorialHand", "hand": "Hand", "step": 2}], "children": [{"name": "Hand"}]})");
  Level* level = g->GetComponent<Level>();
  GameObject* hand = g->transform()->Find("Hand")->gameObject();
  // The interface over the top half of the screen takes the presses there.
  GameObject* panel = Create("Panel");
  PointerRouter::ScopedPicker ui(PointerRouter::kUiPriority, [panel](const PointerEvent& e) {
    return e.worldPosition.y > 0 ? panel->transform() : nullptr;
  });
  Frame();
  EXPECT_FALSE(hand->activeSelf()) << "hidden until asked";
  Ask(1);
  Frame();
  EXPECT_FALSE(hand->activeSelf()) << "another step's tutorial";

  // Asked for under a popup (the splash, the daily reward): it waits.
  level->SetPopup(true);
  Ask(2);
  Frames(5);
  EXPECT_FALSE(hand->activeSelf()) << "a popup covers the level";
  pointer.Tap({0, 2});   // the popup's button
  pointer.Tap({0, -2});  // the popup's dimmed backdrop, over the level
  level->SetPopup(false);
  Frame();
  EXPECT_TRUE(hand->activeSelf()) << "the level takes input: the lesson starts";

  pointer.Tap({0, 2});
  Frame();
  EXPECT_TRUE(hand->activeSelf()) << "a press the interface takes never reached the level";
  level->SetPopup(true);
  Frame();
  EXPECT_FALSE(hand->activeSelf()) << "out of the way of a popup";
  level->SetPopup(false);
  Frame();
  EXPECT_TRUE(hand->activeSelf()) << "back once it closes";

  pointer.Tap({2, -2});
  Frame();
  EXPECT_FALSE(hand->activeSelf()) << "the first touch on the level ends the lesson";
  level->SetPopup(true);
  Frame();
  level->SetPopup(false);
  Ask(2);
  Frames(3);
  EXPECT_FALSE(hand->activeSelf()) << "for good";
}

TEST_F(TutorialHandTest, ADragLevelsHandCarriesTheItemToItsTarget) {
  // The hand's own clip would mime the drag somewhere else: the items decide.
  GameObject* g = Spawn(R"({"name": "L", "components": [
    {"type": "LevelDrag", "mainDrag": "Fish:DragDrop", "distance": 0.6,
     "InteractionInfo": {"target": "Bowl"}},
    {"type": "TutorialHand", "hand": "Hand", "step": 2}], "children": [
  {"name": "Bowl", "position": [-1.5, 1]},
  {"name": "Fish", "position": [2, -1], "components": [{"type": "CircleCollider2D", "radius": 0.5},
     {"type": "DragDrop"}]},
  {"name": "Hand", "position": [0, -3], "components": [
     {"type": "SpriteRenderer", "sprite": "shape:circle", "size": 1, "order": 150},
     {"type": "SkeletonAnimation", "animation": "drag", "loop": true, "clips": {"drag": {"duration": 2,
       "tracks": [{"path": "", "position": [[0, [1.6, -3.2]], [2, [-1.2, -3.2]]]}]}}}]}]})");
  auto* tutor = g->GetComponent<TutorialHand>();
  Frame();
  Ask(2);
  Frame();
  ASSERT_TRUE(tutor->waiting());
  const Vec2 fish{2, -1}, bowl{-1.5, 1};
  float nearFish = std::numeric_limits<float>::max(), nearBowl = nearFish, offPath = 0;
  for (float t = 0; t < TutorialHand::kDragLoop + 0.1f; t += frameSeconds) {
    Frame();
    Vec2 tip = tutor->Fingertip();
    nearFish = std::min(nearFish, (tip - fish).Length());
    nearBowl = std::min(nearBowl, (tip - bowl).Length());
    offPath = std::max(offPath, ToSegment(tip, fish, bowl));
  }
  EXPECT_LT(nearFish, 0.05f) << "the finger presses on the item";
  EXPECT_LT(nearBowl, 0.05f) << "and lets go on the target";
  EXPECT_LT(offPath, 0.05f) << "along the way between them";

  // A press on the item is the player's own drag: the hand steps aside.
  pointer.Drag(fish, {0, 0}, 4);
  EXPECT_FALSE(g->transform()->Find("Hand")->gameObject()->activeSelf());
}

TEST_F(TutorialHandTest, APlayerWhoTouchedTheLevelBeforeTheLessonGetsNoHand) {
  GameObject* g = Spawn(R"({"name": "L", "components": [{"type": "Level"},
    {"type": "TutorialHand", "hand": "Hand", "step": 1}], "children": [{"name": "Hand"}]})");
  Frame();
  pointer.Tap({1, 1});  // on the first frames, before the lesson is asked for
  Ask(1);
  Frames(3);
  EXPECT_FALSE(g->transform()->Find("Hand")->gameObject()->activeSelf());
}

}  // namespace
}  // namespace hs::test
