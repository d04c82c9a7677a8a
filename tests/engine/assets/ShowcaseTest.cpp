// The showcase scene loads whole from the shipped content and holds one of
// every facility the engine draws and moves.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Draggable.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PointerInput.h"

namespace hs::test {
namespace {

class ShowcaseTest : public HeadlessWorld {
 protected:
  void SetUp() override {
    UseEngineComponents();
    // The resource root outlives the fixture, so the old one is kept for TearDown, which runs even
    // when an ASSERT ends the test early.
    oldRoot_ = Resources::Root();
    Resources::SetRoot(HS_SOURCE_DIR "/content");
  }
  void TearDown() override { Resources::SetRoot(oldRoot_); }
  std::string oldRoot_;
};

TEST_F(ShowcaseTest, LoadsWithEveryFacility) {
  SceneLoader::Errors errors;
  GameObject* root = SceneLoader::Load("Showcase", scene(), nullptr, &errors);
  ASSERT_NE(root, nullptr) << ::testing::PrintToString(errors);
  Frame();

  ASSERT_NE(Camera::main(), nullptr);
  std::set<std::string> kinds;
  // A sprite source starts with its kind, and the text before the first colon is what gets
  // collected. Passing true includes inactive objects.
  for (auto* s : root->GetComponentsInChildren<SpriteRenderer>(true))
    kinds.insert(s->spriteSource().substr(0, s->spriteSource().find(':')));
  // Set equality works both ways: each of the four kinds must occur at least once, and a fifth
  // kind would fail too.
  EXPECT_EQ(kinds, (std::set<std::string>{"emoji", "image", "shape", "text"}));
  EXPECT_NE(root->GetComponentInChildren<TextMesh>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<LineRenderer>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<SpriteMask>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<BoneFollower>(), nullptr);
  int inside = 0, outside = 0;
  for (auto* s : root->GetComponentsInChildren<SpriteRenderer>(true)) {
    // Each comparison adds 0 or 1, so the totals count renderers; the scene must have exactly one
    // of each sort.
    inside += s->maskInteraction() == SpriteMaskInteraction::VisibleInsideMask;
    outside += s->maskInteraction() == SpriteMaskInteraction::VisibleOutsideMask;
  }
  EXPECT_EQ(inside, 1);
  EXPECT_EQ(outside, 1);
  auto* dancer = root->GetComponentInChildren<SkeletonAnimation>();
  ASSERT_NE(dancer, nullptr);
  EXPECT_EQ(dancer->AnimationName(), "idle");
  EXPECT_TRUE(dancer->HasAnimation("2") && dancer->HasAnimation("3"));

  // The star can be dragged and springs back; the lens stays where it is left.
  GameObject* star = root->transform()->Find("Star")->gameObject();
  GameObject* lens = root->transform()->Find("Lens")->gameObject();
  ASSERT_NE(star->GetComponent<Draggable>(), nullptr);
  // Read before the drag, because the star has to be back at this very spot once the pointer lets
  // go at the origin.
  Vec3 starAt = star->transform()->position();
  PointerInput pointer(*this);
  pointer.Drag(starAt.xy(), {0, 0});
  EXPECT_EQ(star->transform()->position(), starAt);
  Vec3 lensAt = lens->transform()->position();
  pointer.Drag(lensAt.xy(), {-1, -1});
  // The lens was grabbed at its own position, so it should end where the pointer did, within 0.05
  // units.
  EXPECT_NEAR(lens->transform()->position().x, -1, 0.05f);
  EXPECT_NEAR(lens->transform()->position().y, -1, 0.05f);
  // The message after << is evaluated only on failure, when the log has an entry 0 to read.
  EXPECT_TRUE(log().Entries().empty()) << log().Entries()[0].message;
}

}  // namespace
}  // namespace hs::test
