/*
 * Shows a wrong-answer effect twice and then hides it mid-shake, checking each time that the level
 * returns to its exact starting position.
 */
#include "game/content/WrongShake.h"

#include <gtest/gtest.h>

#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

class WrongShakeTest : public test::HeadlessWorld {};

TEST_F(WrongShakeTest, EachShowingShakesBrieflyAndPutsTheLevelBack) {
  GameObject* root = Create("LevelRoot");
  // A starting place away from the origin tells putting the level back from merely zeroing its
  // position.
  root->transform()->localPosition({0.5f, -1, 0});
  GameObject* effect = Create("WrongEffect");
  GameObject* mark = Create("Cross", effect->transform());
  // The effect is inactive before the component is added, so target and mark are set by the time
  // it is first shown.
  effect->SetActive(false);
  auto* shake = effect->AddComponent<WrongShake>();
  shake->target = root->transform();
  shake->mark = mark;
  // The second round shows that the shake starts afresh on each showing and that no offset carries
  // over.
  for (int round = 0; round < 2; ++round) {
    effect->SetActive(true);
    Frames(3);
    EXPECT_NE(root->transform()->localPosition().x, 0.5f) << "shaking";
    EXPECT_TRUE(mark->activeSelf());
    Step(shake->markTime + 0.1f);
    EXPECT_EQ(root->transform()->localPosition(), Vec3(0.5f, -1, 0)) << "settled where it was";
    EXPECT_FALSE(mark->activeSelf()) << "the mark does not linger";
    effect->SetActive(false);
  }
  // Hidden mid-shake (a right answer right after a wrong one): no offset stays.
  effect->SetActive(true);
  Frames(2);
  effect->SetActive(false);
  EXPECT_EQ(root->transform()->localPosition(), Vec3(0.5f, -1, 0));
}

}  // namespace
}  // namespace hs
