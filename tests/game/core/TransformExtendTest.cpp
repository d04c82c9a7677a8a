/*
 * Checks static helpers over a transform: tweens for scale, move, rotation, jump and shake, and
 * short getters and setters. A tween test starts a helper, runs a set number of frames and
 * compares the transform with the easing formula at that moment. The fixture counts end callbacks,
 * and the number of tweens left on the transform shows which calls drop earlier ones. The later
 * tests need no frames: they set values and read them back, often under a parent so that world and
 * local results differ.
 */
#include "game/core/TransformExtend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

using test::HeadlessWorld;

float InCubic(float x) { return x * x * x; }
// InCubic mirrored, 1 - InCubic(1 - x): fast first, then slowing. At 0.5 it gives 0.875 where
// InCubic gives 0.125.
float OutCubic(float x) { return (x - 1) * (x - 1) * (x - 1) + 1; }
// The two branches meet at one half: 4 * 0.125 = 0.5, and (-1)^3 / 2 + 1 = 0.5.
float InOutCubic(float x) { return x < 0.5f ? 4 * x * x * x : std::pow(2 * x - 2, 3.f) / 2 + 1; }

// Eighth-second frames; the durations below are chosen so that every phase
// ends on a frame.
class TransformExtendTest : public HeadlessWorld {
 protected:
  void SetUp() override {
    frameSeconds = 0.125f;
    Frame();
    obj = Create("Obj");
    t = obj->transform();
  }
  float ScaleX() const { return t->localScale().x; }
  float Z() const { return t->localPosition().z; }
  // Counts just the tweens that target t. A helper's whole sequence counts as one, however many
  // phases it has.
  int Tweens() { return scene().tweens().CountTarget(t); }

  GameObject* obj = nullptr;
  Transform* t = nullptr;
  int done = 0;
  TransformExtend::Callback Done() {
    return [this] { ++done; };
  }
};

TEST_F(TransformExtendTest, DoScaleWithoutReverseEasesInAndLeavesOtherTweensAlone) {
  // A 10 s move that outlasts the test, there to show whether DoScale removes other tweens of the
  // same transform.
  tween::LocalMoveX(t, 5, 10);
  TransformExtend::DoScale(t, 1, 3, 1.f, 5.f, false);  // the delay is not used
  EXPECT_EQ(Tweens(), 2);
  Frames(4);
  // Half of the 1 s has passed: 1 + 2 * 0.125 = 1.25. Had the 5 s delay been applied, the scale
  // would not have moved yet.
  EXPECT_NEAR(ScaleX(), 1 + 2 * InCubic(0.5f), 1e-4f);
  Frames(4);
  EXPECT_FLOAT_EQ(ScaleX(), 3);
  EXPECT_EQ(Tweens(), 1);
}

TEST_F(TransformExtendTest, DoScaleWithReverseWaitsThenGoesUpAndBack) {
  tween::LocalMoveX(t, 5, 10);
  // 2.5 s: up in 0.875 s (35%), back in 1.625 s (65%), after 0.5 s.
  TransformExtend::DoScale(t, 1, 2, 2.5f, 0.5f, true);
  EXPECT_EQ(Tweens(), 1);  // the move was killed
  Frames(4);
  EXPECT_FLOAT_EQ(ScaleX(), 1);
  Frames(4);
  // The first 4 frames were the delay, so this is 0.5 s into the rise: (4/7)^3 is about 0.187, a
  // scale of 1.187.
  EXPECT_NEAR(ScaleX(), 1 + InCubic(0.5f / 0.875f), 1e-4f);
  Frames(3);
  EXPECT_FLOAT_EQ(ScaleX(), 2);
  Frames(8);
  // 8 of the 13 frames back: OutCubic(8/13) is about 0.943, so the scale has fallen to about
  // 1.057.
  EXPECT_NEAR(ScaleX(), 2 - OutCubic(1.f / 1.625f), 1e-4f);
  Frames(5);
  EXPECT_FLOAT_EQ(ScaleX(), 1);
  EXPECT_EQ(Tweens(), 0);
}

TEST_F(TransformExtendTest, DoMoveZStartsFromTheCurrentZAndEasesOut) {
  // Differs from the 0 passed to DoMoveZ below, so the test can tell which of the two the move
  // starts from. Halfway it is at 1 + 3 * 0.875 = 3.625.
  t->localPosition({0, 0, 1});
  TransformExtend::DoMoveZ(t, 0, 4, 1.f, 0.25f, false, Done());
  Frames(2);
  EXPECT_FLOAT_EQ(Z(), 1);
  Frames(4);
  EXPECT_NEAR(Z(), 1 + 3 * OutCubic(0.5f), 1e-4f);
  Frames(4);
  EXPECT_FLOAT_EQ(Z(), 4);
  EXPECT_EQ(done, 1);
}

TEST_F(TransformExtendTest, DoMoveZWithReverseGoesThereAndBackThenCallsBack) {
  tween::Scale(t, 5, 10);
  // 1.25 s: there in 0.875 s (70%), back in 0.375 s (30%).
  TransformExtend::DoMoveZ(t, 0, 2, 1.25f, 0, true, Done());
  EXPECT_EQ(Tweens(), 1);
  Frames(4);
  EXPECT_NEAR(Z(), 2 * InCubic(0.5f / 0.875f), 1e-4f);
  Frames(3);
  EXPECT_FLOAT_EQ(Z(), 2);
  // The turning point is not the end: the callback waits for the way back.
  EXPECT_EQ(done, 0);
  Frames(2);
  // 2 of the 3 frames back: OutCubic(2/3) = 26/27, which leaves Z at about 0.074.
  EXPECT_NEAR(Z(), 2 - 2 * OutCubic(0.25f / 0.375f), 1e-4f);
  Frames(1);
  EXPECT_FLOAT_EQ(Z(), 0);
  EXPECT_EQ(done, 1);
}

TEST_F(TransformExtendTest, DoRotateZTurnsTheWorldAngleInSeventyPercentOfTheTime) {
  GameObject* parent = Create("Parent");
  parent->transform()->localEulerAngles({0, 0, 30});
  // With false, t keeps its local angle of 0, so its world angle becomes the parent's 30.
  t->SetParent(parent->transform(), false);
  TransformExtend::DoRotateZ(t, 90, 1.25f, 0, Done());
  // 70% of 1.25 s is 0.875 s, or 7 frames. After 4 of them InOutCubic(4/7) is about 0.685, an
  // angle of about 71.1.
  Frames(4);
  // From the world angle it has (the parent's 30) to 90.
  EXPECT_NEAR(t->rotationZ(), 30 + 60 * InOutCubic(0.5f / 0.875f), 1e-3f);
  Frames(3);
  EXPECT_NEAR(t->rotationZ(), 90, 1e-4f);
  // The target is a world angle, so the local one ends at 90 - 30.
  EXPECT_NEAR(t->localEulerAnglesRaw().z, 60, 1e-4f);
  EXPECT_EQ(done, 1);
}

TEST_F(TransformExtendTest, DoRotateMakesWholeTurnsThatAddUp) {
  t->localPosition({1, 5, 0});
  t->localEulerAngles({0, 0, 45});
  TransformExtend::DoRotate(t, 1.f, 2, Done(), true);
  // The true above asks for a reset, done at once, before a frame runs: y and the z angle go to 0
  // while x stays 1.
  EXPECT_EQ(t->localPosition(), (Vec3{1, 0, 0}));
  EXPECT_EQ(t->localEulerAnglesRaw().z, 0);
  Frames(4);
  EXPECT_NEAR(t->localEulerAnglesRaw().z, -180, 1e-3f);
  Frames(8);
  // 1.5 turns at 1 s each. The second turn goes on from -360 instead of starting over, which shows
  // only because the raw angle is not wrapped.
  EXPECT_NEAR(t->localEulerAnglesRaw().z, -540, 1e-3f);
  Frames(4);
  EXPECT_NEAR(t->localEulerAnglesRaw().z, -720, 1e-3f);
  EXPECT_EQ(done, 1);
}

TEST_F(TransformExtendTest, DoRotateForeverUntilKilled) {
  TransformExtend::DoRotate(t, 0.5f, -1);
  Frames(40);
  // 40 frames are 5 s, or ten turns of 0.5 s at -360 each.
  EXPECT_NEAR(t->localEulerAnglesRaw().z, -3600, 1e-2f);
  EXPECT_EQ(Tweens(), 1);
}

TEST_F(TransformExtendTest, DoJumpGoesUpAndBackWithTheDefaultEase) {
  t->localEulerAngles({0, 0, 45});
  // The 2 counts one-way trips of 1 s: up to 3 by the eighth frame, down to 0 by the sixteenth.
  // The callback comes after both.
  TransformExtend::DoJump(t, 1.f, 2, 3, Done(), false);
  Frames(4);
  EXPECT_NEAR(t->localPosition().y, 3 * 0.75f, 1e-4f);  // OutQuad at one half
  Frames(4);
  EXPECT_FLOAT_EQ(t->localPosition().y, 3);
  Frames(4);
  // The way down plays the same curve backwards. A fresh OutQuad from 3 to 0 would be at 0.75
  // here, not 2.25.
  EXPECT_NEAR(t->localPosition().y, 3 * 0.75f, 1e-4f);
  Frames(4);
  EXPECT_FLOAT_EQ(t->localPosition().y, 0);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(t->localEulerAnglesRaw().z, 45);  // no reset asked
}

TEST_F(TransformExtendTest, DoShakeScreenEndsAtRestAndCallsBack) {
  t->localPosition({2, 3, 0});
  // The 0.25 s is a delay of 2 frames at rest. The shake then lasts 0.5 s, so it is over after 6
  // frames in all.
  TransformExtend::DoShakeScreen(t, 0.5f, 0.3f, 0.25f, Done());
  Frames(2);
  EXPECT_EQ(t->localPosition(), (Vec3{2, 3, 0}));
  Frames(2);
  EXPECT_NE(t->localPosition(), (Vec3{2, 3, 0}));
  Frames(2);
  EXPECT_EQ(t->localPosition(), (Vec3{2, 3, 0}));
  EXPECT_EQ(done, 1);
}

TEST_F(TransformExtendTest, MissingTransformsAreLoggedByTheThreeThatSaySo) {
  TransformExtend::DoScale(nullptr, 1, 2, 1);
  TransformExtend::DoMoveZ(nullptr, 0, 1, 1);
  TransformExtend::DoRotateZ(nullptr, 90, 1);
  TransformExtend::DoRotate(nullptr, 1, 1);
  TransformExtend::DoJump(nullptr, 1, 1, 1);
  TransformExtend::DoShakeScreen(nullptr, 1, 1);
  // The two spaces surround the place of the object's name, which is empty for a null transform.
  EXPECT_TRUE(log().Contains(LogLevel::Error, "[TransformExtend] DoScale:  NULL"));
  EXPECT_TRUE(log().Contains(LogLevel::Error, "[TransformExtend] DoMoveZ:  NULL"));
  EXPECT_TRUE(log().Contains(LogLevel::Error, "[TransformExtend] DoRotateZ:  NULL"));
  // Three entries for six calls: DoRotate, DoJump and DoShakeScreen ignore a null transform
  // without logging.
  EXPECT_EQ(log().Entries().size(), 3u);
  // A destroyed one is missing too, and still has its name.
  DestroyImmediate(obj);
  // The pointer is not null here, so the helper has to notice that the object behind it was
  // destroyed.
  TransformExtend::DoScale(t, 1, 2, 1);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "[TransformExtend] DoScale: Obj NULL"));
  EXPECT_EQ(scene().tweens().ActiveCount(), 0);
}

TEST_F(TransformExtendTest, LocalRotationAbove180ReadsNegative) {
  t->localEulerAngles({0, 0, 270});
  // 270 - 360 = -90. The 2D getter below does not fold the angle and keeps 270.
  EXPECT_FLOAT_EQ(TransformExtend::GetLocalRotation(t).z, -90);
  EXPECT_FLOAT_EQ(TransformExtend::GetLocalRotation2D(t), 270);
  t->localEulerAngles({10, 20, -90});
  EXPECT_EQ(TransformExtend::GetLocalRotation(t), (Vec3{10, 20, -90}));
  EXPECT_FLOAT_EQ(TransformExtend::GetLocalRotation2D(t), 270);
  t->localEulerAngles({0, 0, 180});
  // Exactly 180 is not above the limit, so it stays positive.
  EXPECT_FLOAT_EQ(TransformExtend::GetLocalRotation(t).z, 180);
}

TEST_F(TransformExtendTest, WorldAndLocalRotations) {
  GameObject* parent = Create("Parent");
  parent->transform()->localEulerAngles({0, 0, 200});
  t->SetParent(parent->transform(), false);
  TransformExtend::SetLocalRotation2D(t, 70);
  // World angle is parent plus own: 200 + 70. The setters below work the other way, so a world 210
  // leaves 10 as the local angle.
  EXPECT_FLOAT_EQ(TransformExtend::GetRotation2D(t), 270);
  EXPECT_FLOAT_EQ(TransformExtend::GetRotation(t).z, 270);
  EXPECT_FLOAT_EQ(TransformExtend::GetLocalRotation(t).z, 70);
  TransformExtend::SetRotation2D(t, 210);
  EXPECT_NEAR(TransformExtend::GetLocalRotation2D(t), 10, 1e-4f);
  TransformExtend::SetRotation(t, {0, 0, 200});
  EXPECT_NEAR(TransformExtend::GetLocalRotation2D(t), 0, 1e-4f);
  TransformExtend::SetLocalRotation(t, {0, 0, 5});
  EXPECT_NEAR(TransformExtend::GetRotation2D(t), 205, 1e-4f);
}

TEST_F(TransformExtendTest, PositionAndScaleShortForms) {
  GameObject* parent = Create("Parent");
  parent->transform()->localPosition({10, 0, 0});
  t->SetParent(parent->transform(), false);
  TransformExtend::SetLocalPosition(t, 1, 2, 3);
  EXPECT_FLOAT_EQ(TransformExtend::GetPosX(t), 11);
  EXPECT_FLOAT_EQ(TransformExtend::GetLocalPosX(t), 1);
  EXPECT_FLOAT_EQ(TransformExtend::GetPosY(t), 2);
  EXPECT_FLOAT_EQ(TransformExtend::GetPosZ(t), 3);
  TransformExtend::SetX(t, 20);
  // The parent sits at x = 10, so a world x of 20 is a local 10.
  EXPECT_FLOAT_EQ(TransformExtend::GetLocalPosX(t), 10);
  TransformExtend::SetY(t, 7);
  TransformExtend::SetZ(t, 8);
  EXPECT_EQ(t->localPosition(), (Vec3{10, 7, 8}));
  TransformExtend::SetPosition(t, 10, 0, 0);
  EXPECT_EQ(t->localPosition(), (Vec3{0, 0, 0}));
  TransformExtend::SetPosition(t, Vec3{12, 1, 0});
  EXPECT_EQ(t->localPosition(), (Vec3{2, 1, 0}));
  TransformExtend::SetLocalX(t, 5);
  TransformExtend::SetLocalY(t, 6);
  TransformExtend::SetLocalZ(t, 7);
  TransformExtend::AddLocalX(t, 1);
  TransformExtend::AddLocalY(t, -1);
  TransformExtend::AddLocalZ(t, 0.5f);
  EXPECT_EQ(t->localPosition(), (Vec3{6, 5, 7.5f}));
  EXPECT_FLOAT_EQ(TransformExtend::GetLocalPosY(t), 5);
  EXPECT_FLOAT_EQ(TransformExtend::GetLocalPosZ(t), 7.5f);
  TransformExtend::SetLocalPosition(t, Vec3{1, 1, 1});
  EXPECT_EQ(t->localPosition(), (Vec3{1, 1, 1}));

  TransformExtend::SetScale(t, 2.f);
  EXPECT_EQ(t->localScale(), (Vec3{2, 2, 2}));
  TransformExtend::SetScale(t, Vec3{1, 2, 3});
  EXPECT_FLOAT_EQ(TransformExtend::GetScaleZ(t), 3);
  TransformExtend::SetScale(t, 4, 5, 6);
  TransformExtend::SetScaleX(t, 7);
  TransformExtend::SetScaleY(t, 8);
  EXPECT_FLOAT_EQ(TransformExtend::GetScaleX(t), 7);
  EXPECT_FLOAT_EQ(TransformExtend::GetScaleY(t), 8);
  TransformExtend::SetScaleZ(t, 9);
  // Each single-axis setter leaves the other two axes as they were.
  EXPECT_EQ(t->localScale(), (Vec3{7, 8, 9}));
}

TEST_F(TransformExtendTest, ChildrenAndLayers) {
  GameObject* a = Create("A", t);
  GameObject* b = Create("B", t);
  GameObject* a1 = Create("A1", a->transform());
  // Direct children only, in the order they were added: A1 is missing because it hangs below A.
  EXPECT_EQ(TransformExtend::GetChilds(t),
            (std::vector<Transform*>{a->transform(), b->transform()}));
  TransformExtend::SetLayer(t, 5);
  // Unlike GetChilds, SetLayer covers t itself and goes down to the grandchild.
  for (GameObject* g : {obj, a, b, a1}) EXPECT_EQ(g->layer(), 5) << g->name();
}

}  // namespace
}  // namespace hs
