// Clips from pieces: timing on the game clock, loops and completion, unknown
// names, the setup pose, each kind of track, bone followers and masks.
#include <gtest/gtest.h>

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tests/support/HeadlessWorld.h"

namespace hs::test {
namespace {

// Plays clips on small JSON-built object trees and reads the effect back from transforms, sprites
// and colours. The fixture loads the character below; a test then picks a clip with SetAnimation,
// advances the clock with Step and compares the pose with a value worked out from the keys. A
// table of faulty components goes through the same loader, each one expected to yield a null root
// and a single located error. The last test drives UI images instead of sprite renderers and lets
// one skeleton borrow another's clips.
const char* kCharacter = R"({
  "name": "Character",
  "components": [ { "type": "SkeletonAnimation", "animation": "idle", "loop": true,
    "clips": {
      "idle": { "duration": 2, "tracks": [ { "path": "Body", "position": [[0, 0, 0], [1, 0, 1], [2, 0, 0]] } ] },
      "2": { "duration": 1.2, "tracks": [
        { "path": "Arm", "rotation": [[0, 0], [0.6, 40], [1.2, 0]] },
        { "path": "Face", "sprite": [[0, "shape:circle"], [0.6, "shape:rect"]] },
        { "path": "Star", "active": [[0, false], [0.3, true]], "alpha": [[0.3, 0], [0.9, 1]] } ] },
      "3": { "tracks": [ { "path": "Arm", "scale": [[0, 1], [0.5, [2, 3]]], "curve": "step" } ] } } } ],
  "children": [
    { "name": "Body", "components": [ { "type": "SpriteRenderer", "sprite": "shape:rect" } ] },
    { "name": "Arm", "rotation": 10, "components": [ { "type": "SpriteRenderer", "sprite": "shape:rect" } ] },
    { "name": "Face", "components": [ { "type": "SpriteRenderer", "sprite": "shape:roundrect" } ] },
    { "name": "Star", "active": true, "components": [ { "type": "SpriteRenderer", "sprite": "shape:circle" } ] },
    { "name": "Badge", "components": [ { "type": "BoneFollower", "skeleton": "/", "bone": "Arm",
                                         "followPosition": true, "followRotation": false } ] } ] })";

class SkeletonAnimationTest : public HeadlessWorld {
 protected:
  void SetUp() override {
    UseEngineComponents();
    root = SceneLoader::LoadText(kCharacter, "Character.json", scene());
    ASSERT_NE(root, nullptr);
    anim = root->GetComponent<SkeletonAnimation>();
  }
  Transform* Part(const char* name) { return root->transform()->Find(name); }
  // The clock scale is shared by the whole program; the first test leaves it at 0, which would
  // freeze the clips of later tests.
  void TearDown() override { Time::timeScale(1); }

  GameObject* root = nullptr;
  SkeletonAnimation* anim = nullptr;
};

TEST_F(SkeletonAnimationTest, ClipsRunOnTheGameClockAndComplete) {
  // The starting animation plays from activation.
  EXPECT_EQ(anim->AnimationName(), "idle");
  EXPECT_TRUE(anim->IsLooping());
  Step(1.0f);
  EXPECT_NEAR(Part("Body")->localPosition().y, 1.0f, 0.02f);

  std::vector<std::string> done;
  anim->OnComplete([&](int track, const std::string& name) {
    done.push_back(std::to_string(track) + ":" + name);
  });
  ASSERT_TRUE(anim->SetAnimation(0, "2", false));
  // The arm is authored at 10 degrees and the clip's first key is 0, so reading 0 with no Step in
  // between shows that SetAnimation itself applies the pose.
  EXPECT_FLOAT_EQ(Part("Arm")->localEulerAnglesRaw().z, 0);  // first pose at once
  Step(0.6f);
  EXPECT_NEAR(Part("Arm")->localEulerAnglesRaw().z, 40, 0.8f);
  Step(0.3f);
  // At 0.9 s the arm is halfway between 40 at 0.6 and 0 at 1.2. It turns about 67 degrees a second
  // there, so the tolerance of 0.8 allows roughly 0.012 s of drift.
  EXPECT_NEAR(Part("Arm")->localEulerAnglesRaw().z, 20, 0.8f);
  EXPECT_TRUE(done.empty());
  Step(0.4f);  // past 1.2: held at the last key, reported once
  EXPECT_NEAR(Part("Arm")->localEulerAnglesRaw().z, 0, 1e-4f);
  EXPECT_TRUE(anim->IsComplete());
  Step(1.0f);
  EXPECT_EQ(done, std::vector<std::string>{"0:2"});

  // Looping reports every lap; timeScale doubles the pace.
  done.clear();
  anim->timeScale(2);
  anim->SetAnimation(0, "2", true);
  // Laps end at 1.2 and 2.4 s of clip time, and the third would need 3.6.
  Step(1.25f);  // 2.5 s of animation: two laps
  EXPECT_EQ(done, (std::vector<std::string>{"0:2", "0:2"}));
  EXPECT_FALSE(anim->IsComplete());

  // The game's time scale stops it (a full-screen ad).
  float before = anim->TrackTime();
  Time::timeScale(0);
  Step(0.5f);
  EXPECT_FLOAT_EQ(anim->TrackTime(), before);
}

TEST_F(SkeletonAnimationTest, DurationsAndUnknownNames) {
  EXPECT_FLOAT_EQ(anim->Duration("2").value_or(-1), 1.2f);
  EXPECT_FLOAT_EQ(anim->Duration("3").value_or(-1), 0.5f);  // the last key without "duration"
  EXPECT_FALSE(anim->Duration("4").has_value());
  EXPECT_TRUE(anim->HasAnimation("idle"));
  EXPECT_FALSE(anim->HasAnimation("walk"));
  EXPECT_EQ(anim->AnimationNames(), (std::vector<std::string>{"2", "3", "idle"}));

  // Emptied so that the warning found below can only come from this call.
  log().Clear();
  EXPECT_FALSE(anim->SetAnimation(0, "walk", true));
  EXPECT_EQ(anim->AnimationName(), "idle");  // left as it was
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "no animation \"walk\""));
  EXPECT_FALSE(anim->AddAnimation(0, "walk", true));
}

TEST_F(SkeletonAnimationTest, TracksSwapSpritesShowObjectsFadeAndStep) {
  auto* face = Part("Face")->gameObject()->GetComponent<SpriteRenderer>();
  auto* star = Part("Star")->gameObject();
  anim->SetAnimation(0, "2", false);
  // Time 0 already replaces the authored roundrect and hides the star, which is authored active.
  EXPECT_EQ(face->spriteSource(), "shape:circle");
  EXPECT_FALSE(star->activeSelf());
  Step(0.35f);
  EXPECT_TRUE(star->activeSelf());
  // Alpha runs from 0 at 0.3 s to 1 at 0.9 s: at 0.35 it is about 0.08, and at 0.65, checked
  // below, about 0.58.
  EXPECT_NEAR(star->GetComponent<SpriteRenderer>()->color().a, 0, 0.1f);
  Step(0.3f);
  EXPECT_EQ(face->spriteSource(), "shape:rect");
  EXPECT_NEAR(star->GetComponent<SpriteRenderer>()->color().a, 0.6f, 0.1f);

  // A step curve jumps at the key.
  anim->SetAnimation(0, "3", false);
  Step(0.4f);
  // With a linear curve the scale would already be (1.8, 2.6) at 0.4 s; here the key at 0.5 s has
  // not been reached.
  EXPECT_EQ(Part("Arm")->localScale(), Vec3(1, 1, 1));
  Step(0.2f);
  // The key gives only x and y, so z stays 1. The clip ended at 0.5 s and holds its last key.
  EXPECT_EQ(Part("Arm")->localScale(), Vec3(2, 3, 1));
}

TEST_F(SkeletonAnimationTest, ReplacedClipsLeaveTheSetupPose) {
  anim->SetAnimation(0, "2", false);
  Step(0.6f);
  // Proves the arm has really left its authored angle; without that the check for 10 below would
  // say nothing.
  ASSERT_GT(Part("Arm")->localEulerAnglesRaw().z, 30);
  // "idle" does not touch the arm: it goes back to its authored 10 degrees,
  // and the face to its authored sprite.
  anim->SetAnimation(0, "idle", true);
  // No Step since SetAnimation, so the reset happens inside that call.
  EXPECT_FLOAT_EQ(Part("Arm")->localEulerAnglesRaw().z, 10);
  EXPECT_EQ(Part("Face")->gameObject()->GetComponent<SpriteRenderer>()->spriteSource(),
            "shape:roundrect");
  EXPECT_TRUE(Part("Star")->gameObject()->activeSelf());
}

TEST_F(SkeletonAnimationTest, QueuedClipsFollowTheCurrentOne) {
  anim->SetAnimation(0, "2", false);
  // The delay counts from the end of the current clip: 1.2 + 0.5 puts the start at 1.7 s, between
  // the checks at 1.5 and 1.8.
  anim->AddAnimation(0, "3", true, 0.5f);
  Step(1.5f);
  EXPECT_EQ(anim->AnimationName(), "2");  // 1.2 + 0.5 not reached
  Step(0.3f);
  EXPECT_EQ(anim->AnimationName(), "3");
  EXPECT_TRUE(anim->IsLooping());
  // An empty track plays a queued clip at once; other tracks run beside track 0.
  EXPECT_TRUE(anim->AddAnimation(1, "idle", true));
  EXPECT_EQ(anim->AnimationName(1), "idle");
}

TEST_F(SkeletonAnimationTest, BoneFollowersAndMaskInteraction) {
  Transform* badge = Part("Badge");
  anim->SetAnimation(0, "idle", true);
  // "idle" moves only Body, so these hand-set values on Arm are not overwritten by the clip.
  Part("Arm")->localPosition({2, 1, 0});
  Part("Arm")->localEulerAngles({0, 0, 45});
  Frame();
  EXPECT_EQ(badge->position().xy(), Vec2(2, 1));
  EXPECT_FLOAT_EQ(badge->eulerAngles().z, 0);  // rotation not followed
  auto* follower = badge->gameObject()->GetComponent<BoneFollower>();
  // The two switches are swapped: the badge must keep its last position, (2, 1), while the arm
  // moves on to (5, 5), and take up the 45 degrees it ignored before.
  follower->followRotation = true;
  follower->followPosition = false;
  Part("Arm")->localPosition({5, 5, 0});
  Frame();
  EXPECT_EQ(badge->position().xy(), Vec2(2, 1));
  EXPECT_NEAR(badge->eulerAngles().z, 45, 1e-3f);

  anim->maskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
  for (auto* r : root->GetComponentsInChildren<Renderer>(true))
    EXPECT_EQ(r->maskInteraction(), SpriteMaskInteraction::VisibleOutsideMask);
}

// One faulty component list and the error it must cause. `name` becomes the test's suffix, and
// `expected` is the JSON pointer of the fault followed by the message, without the file name.
struct BadClip {
  const char* name;
  const char* component;  // the SkeletonAnimation component's JSON
  const char* expected;
};

// Each row has one fault, because the test accepts exactly one error. Paths are resolved from the
// object "S", whose single child is "Arm", so "Arm" is valid and "Leg" is not. The last row holds
// two components in one string, hence its index 1.
const BadClip kBadClips[] = {
    {"clips type", R"({"type": "SkeletonAnimation", "clips": []})",
     "/components/0/clips: expected an object of clips by name"},
    {"clip key", R"({"type": "SkeletonAnimation", "clips": {"2": {"length": 1}}})",
     "/components/0/clips/2/length: unknown clip key \"length\""},
    {"track key",
     R"({"type": "SkeletonAnimation", "clips": {"2": {"tracks": [{"path": "Arm", "spin": [[0, 1]]}]}}})",
     "/components/0/clips/2/tracks/0/spin: unknown track key \"spin\""},
    {"backwards",
     R"({"type": "SkeletonAnimation", "clips": {"2": {"tracks": [{"path": "Arm", "rotation": [[1, 0], [0.5, 1]]}]}}})",
     "/components/0/clips/2/tracks/0/rotation/1/0: key times must not go backwards"},
    {"key shape",
     R"({"type": "SkeletonAnimation", "clips": {"2": {"tracks": [{"path": "Arm", "rotation": [5]}]}}})",
     "/components/0/clips/2/tracks/0/rotation/0: expected a key [time, value], got an integer"},
    {"key value",
     R"({"type": "SkeletonAnimation", "clips": {"2": {"tracks": [{"path": "Arm", "active": [[0, 1]]}]}}})",
     "/components/0/clips/2/tracks/0/active/0/1: expected a boolean, got an integer"},
    {"curve",
     R"({"type": "SkeletonAnimation", "clips": {"2": {"tracks": [{"path": "Arm", "curve": "bouncy", "rotation": [[0, 1]]}]}}})",
     "/components/0/clips/2/tracks/0/curve: unknown curve \"bouncy\""},
    {"path",
     R"({"type": "SkeletonAnimation", "clips": {"2": {"tracks": [{"path": "Leg", "rotation": [[0, 1]]}]}}})",
     "/components/0/clips/2: track path \"Leg\" does not resolve below \"S\""},
    {"starting clip", R"({"type": "SkeletonAnimation", "animation": "run", "clips": {}})",
     "/components/0/animation: no clip \"run\" in this skeleton's clips"},
    {"mask", R"({"type": "SkeletonAnimation", "maskInteraction": "Inside"})",
     "/components/0/maskInteraction: expected None, VisibleInsideMask or VisibleOutsideMask"},
    {"bone",
     R"({"type": "SkeletonAnimation"}, {"type": "BoneFollower", "skeleton": "/", "bone": "Leg"})",
     "/components/1/bone: bone \"Leg\" does not resolve below \"S\""},
};

class BadClipTest : public HeadlessWorld, public ::testing::WithParamInterface<BadClip> {};

TEST_P(BadClipTest, IsOneClearError) {
  UseEngineComponents();
  std::string json = std::string(R"({"name": "S", "components": [)") + GetParam().component +
                     R"(], "children": [{"name": "Arm"}]})";
  SceneLoader::Errors errors;
  EXPECT_EQ(SceneLoader::LoadText(json, "S.json", scene(), nullptr, &errors), nullptr);
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find(std::string("S.json: ") + GetParam().expected), std::string::npos)
      << errors[0];
}

// Test names may hold only letters, digits and underscores, so "clips type" becomes "clips_type".
// Names in the table must still differ after this. The cast matters because isalnum is undefined
// for negative char values.
INSTANTIATE_TEST_SUITE_P(Clips, BadClipTest, ::testing::ValuesIn(kBadClips), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

}  // namespace
}  // namespace hs::test

namespace hs::test {
namespace {

// Images as the UI module registers them, for when this binary runs alone.
void RegisterImage(ComponentRegistry& r) {
  // Adding only when absent lets this run after the UI module has registered its own Image.
  if (!r.Find("Image")) r.Add<Image>().Field("sprite", &Image::spriteSource);
}

TEST(SkeletonGraphicTest, DrivesImagesAndSharesDataByPath) {
  World world;
  UseEngineComponents();
  ComponentRegistry::Instance().Use(&RegisterImage);
  // "Other" gives a path where "Splash" gives an object of clips; "/" leads to the root, whose
  // clips it uses.
  const char* json = R"({
    "name": "Splash",
    "components": [ { "type": "SkeletonGraphic", "animation": "3",
      "clips": { "3": { "duration": 1, "tracks": [
        { "path": "Head", "color": [[0, "#ff0000"], [1, "#0000ff"]], "sprite": [[0.5, "shape:circle"]] } ] } } } ],
    "children": [ { "name": "Head", "components": [ { "type": "Image", "sprite": "shape:rect" } ] },
                  { "name": "Other", "components": [ { "type": "SkeletonGraphic", "clips": "/" } ] } ] })";
  SceneLoader::Errors errors;
  GameObject* root = SceneLoader::LoadText(json, "Splash.json", world.scene(), nullptr, &errors);
  ASSERT_NE(root, nullptr) << ::testing::PrintToString(errors);
  auto* head = root->transform()->Find("Head")->gameObject()->GetComponent<Image>();
  // No Step yet: the starting clip has already put its first key, red, on the image.
  EXPECT_EQ(head->color(), Color(1, 0, 0, 1));
  world.Step(0.5f);
  // Halfway from red to blue at 0.5 s, which is also the time of the sprite's only key.
  EXPECT_NEAR(head->color().b, 0.5f, 0.05f);
  EXPECT_EQ(head->spriteSource(), "shape:circle");
  // A SkeletonGraphic is a SkeletonAnimation to those that look for one.
  EXPECT_EQ(root->GetComponent<SkeletonAnimation>(), root->GetComponent<SkeletonGraphic>());
  auto* other = root->transform()->Find("Other")->gameObject()->GetComponent<SkeletonGraphic>();
  EXPECT_EQ(other->skeletonData(), root->GetComponent<SkeletonGraphic>()->skeletonData());
}

}  // namespace
}  // namespace hs::test
