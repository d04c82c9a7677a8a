/*
 * Drives three small level parts in a headless world: a tappable control, an animal that
 * alternates between idling and walking, and the holder of the win effect. Pieces are spawned from
 * JSON or put together by hand, and frames are then stepped. Results are read from component state
 * or from the IngameWarning events that the shared recorder collects once the fixture has loaded a
 * three-stage catalog.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/AnimalMoving.h"
#include "game/level/Button2D.h"
#include "game/level/EffectManager.h"
#include "game/level/Level.h"
#include "tests/game/level/LevelTestKit.h"
#include "tests/support/PointerInput.h"

namespace hs::test {
namespace {

class PropsTest : public LevelWorld {
 protected:
  void SetUp() override {
    MakeData(3);
    events.Watch({EventID::IngameWarning});
  }
  PointerInput pointer{*this};
};

// Both entries of Two name WrongOption on the root, so one completed tap must raise the count by
// exactly 2. Empty has no action list, and tapping it must be harmless.
TEST_F(PropsTest, Button2DActsOnATapThatEndsOnIt) {
  GameObject* g = Spawn(R"({"name": "L", "components": [{"type": "Level"}], "children": [
    {"name": "Empty", "position": [-1, 0],
     "components": [{"type": "BoxCollider2D"}, {"type": "Button2D"}]},
    {"name": "Two", "position": [1, 0],
     "components": [{"type": "SpriteRenderer", "sprite": "shape:rect", "color": [1, 1, 1, 1]},
                    {"type": "BoxCollider2D"},
                    {"type": "Button2D", "action": [{"target": "/", "method": "WrongOption"},
                                                    {"target": "/", "method": "WrongOption"}]}]}]})");
  Frame();
  auto* two = g->transform()->Find("Two")->gameObject();
  auto* sprite = two->GetComponent<SpriteRenderer>();
  pointer.Tap({-1, 0});
  EXPECT_EQ(events.Count(EventID::IngameWarning), 0);
  pointer.Press({1, 0});
  EXPECT_EQ(events.Count(EventID::IngameWarning), 0) << "a press alone does nothing yet";
  EXPECT_TRUE(two->GetComponent<Button2D>()->isPressed());
  EXPECT_LT(sprite->color().r, 0.9f) << "shown pressed while held";
  pointer.Release();
  EXPECT_EQ(events.Count(EventID::IngameWarning), 2) << "every entry, in order, on the release";
  EXPECT_FLOAT_EQ(sprite->color().r, 1.f);
  pointer.Press({1, 0});
  // The pointer leaves the collider before the release, from y 0 up to y 3, so the press is
  // abandoned and the count stays at 2.
  pointer.MoveTo({1, 3});
  pointer.Release();
  EXPECT_EQ(events.Count(EventID::IngameWarning), 2) << "a press that slid off is no tap";
  EXPECT_TRUE(g->GetComponent<Level>()->isPlaying);
}

TEST_F(PropsTest, AnimalIdlesThreeToEightSecondsAndWalksOneCycle) {
  auto* animal = SpawnAs<AnimalMoving>(
      R"({"name": "Cat", "components": [)" +
      SkeletonJson({{"idle", 1.f}, {"walk", 1.2f}}, R"(, "animation": "idle")") +
      R"(, {"type": "AnimalMoving"}]})");
  Frame();
  auto* anim = animal->anim.get();
  ASSERT_NE(anim, nullptr);
  EXPECT_FLOAT_EQ(animal->walkDuration, 1.2f);
  EXPECT_EQ(anim->AnimationName(), "idle");
  for (int round = 0; round < 3; ++round) {
    float idle = animal->idleDuration;
    EXPECT_GE(idle, 3.f);
    EXPECT_LE(idle, 8.f);
    // The limit of 9 s lies above the longest idle of 8 s. If the state never changes, StepUntil
    // returns about 9 and the comparison below fails instead of the loop hanging.
    float walkAt = StepUntil([&] { return animal->animalState == AnimalState::WALK; }, 9);
    // In the first round one frame has already run since the spawn, so the remaining wait is one
    // frame shorter than idleDuration. Later rounds start measuring right at the switch back to
    // IDLE.
    EXPECT_NEAR(walkAt, idle - (round == 0 ? frameSeconds : 0), 0.05f);
    EXPECT_EQ(anim->AnimationName(), "walk");
    EXPECT_TRUE(anim->IsLooping());
    float idleAt = StepUntil([&] { return animal->animalState == AnimalState::IDLE; }, 3);
    EXPECT_NEAR(idleAt, 1.2f, 0.05f);
    EXPECT_EQ(anim->AnimationName(), "idle");
  }
  for (int i = 0; i < 200; ++i) {
    float r = AnimalMoving::RandomIdle();
    ASSERT_GE(r, 3.f);
    ASSERT_LE(r, 8.f);
  }
}

// Each holder is inactive while efxWin is assigned and is activated afterwards, so it never
// becomes active with the field unset. B is activated last, so the static call must show WinB and
// leave WinA hidden.
TEST_F(PropsTest, EffectManagerShowsTheWinEffectOfTheLastOneMade) {
  EffectManager::SpawnEfxWin();  // none registered: nothing happens
  GameObject* first = Create("EffectA");
  GameObject* efxA = Create("WinA");
  efxA->SetActive(false);
  first->SetActive(false);
  first->AddComponent<EffectManager>()->efxWin = efxA;
  first->SetActive(true);
  GameObject* second = Create("EffectB");
  GameObject* efxB = Create("WinB");
  efxB->SetActive(false);
  second->SetActive(false);
  second->AddComponent<EffectManager>()->efxWin = efxB;
  second->SetActive(true);
  EffectManager::SpawnEfxWin();
  EXPECT_TRUE(efxB->activeSelf());
  EXPECT_FALSE(efxA->activeSelf());
}

}  // namespace
}  // namespace hs::test
