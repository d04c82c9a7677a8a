/*
 * Drags a magnifying glass over a level and checks when the targets under it count as reached. The
 * glass stays where it is dropped, and a timed test looks for a target on the chosen layer beneath
 * it, but only while the glass is not held. Reaching all targets lifts the sprite masks, hides the
 * glass and leads to the pass event. The waits in the tests are set around the 1.3 s between two
 * such tests.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EventDispatcher.h"
#include "game/level/LevelMagnifier.h"
#include "tests/game/level/LevelTestKit.h"
#include "tests/support/PointerInput.h"

namespace hs::test {
namespace {

// These points repeat the positions in the JSON below, and a drag has to start where the glass
// lies at that moment.
const Vec2 kGlassStart{0, -4};
const Vec2 kTargets[] = {{-2, 2}, {2, 2}};
const Vec2 kDecoy{0, 0};

// The targetLayer of 256 is a mask with bit 8 set (1 << 8), which matches the layer 8 of T0 and
// T1. Decoy has a collider but no such layer. The tray is always built, yet the level uses it only
// when a test passes collectionGroup.
std::string MagnifierPiece(const std::string& fields = "") {
  return R"({"name": "Level_1",
    "components": [{"type": "LevelMagnifier", "glass": "Glass", "magnifier": "Glass/Lens",
                    "targetLayer": 256, "showAnim": ["Reveal"], "hideAnim": ["Cover"],
                    "showArt": ["RevealArt"],
                    "listTarget": [{"transform": "T0", "index": 0}, {"transform": "T1", "index": 1}])" +
         fields + R"(}],
    "children": [
      {"name": "Glass", "position": [0, -4], "scale": 0.8,
       "components": [{"type": "SpriteRenderer", "sprite": "shape:circle", "order": 50},
                      {"type": "CircleCollider2D", "radius": 0.6},
                      {"type": "DragDrop", "autoBack": false}],
       "children": [{"name": "Lens", "components": [{"type": "SpriteMask", "radius": 0.6}]}]},
      {"name": "T0", "layer": 8, "position": [-2, 2], "components": [{"type": "BoxCollider2D"}]},
      {"name": "T1", "layer": 8, "position": [2, 2], "components": [{"type": "BoxCollider2D"}]},
      {"name": "Decoy", "position": [0, 0], "components": [{"type": "BoxCollider2D"}]},
      {"name": "Reveal", "components": [)" +
         SkeletonJson({{"2", 0.5f}, {"3", 0.5f}}) + R"(],
       "children": [{"name": "Pic", "components": [{"type": "SpriteRenderer", "sprite": "shape:rect",
                                                   "maskInteraction": "VisibleInsideMask"}]}]},
      {"name": "RevealArt", "components": [{"type": "SpriteRenderer", "sprite": "shape:rect",
                                            "maskInteraction": "VisibleInsideMask"}]},
      {"name": "Cover", "components": [{"type": "SkeletonAnimation"}],
       "children": [{"name": "Pic", "components": [{"type": "SpriteRenderer", "sprite": "shape:rect"}]}]},
      {"name": "Tray", "children": [
        {"name": "Slot0", "children": [{"name": "Pic", "active": false}]},
        {"name": "Slot1", "children": [{"name": "Pic", "active": false}]}]}
    ]})";
}

class MagnifierTest : public LevelWorld {
 protected:
  void SetUp() override {
    MakeData(3);
    events.Watch({EventID::OnCheckLevelPass, EventID::HintRemain});
  }
  // One frame would not do here: the glass first has to grow to its resting scale of 0.8.
  LevelMagnifier* Make(const std::string& fields = "") {
    auto* l = SpawnAs<LevelMagnifier>(MagnifierPiece(fields));
    Step(0.3f);  // the glass's pop in
    return l;
  }
  SpriteRenderer* Pic(LevelMagnifier* l, const char* path) {
    return l->transform()->Find(path)->gameObject()->GetComponent<SpriteRenderer>();
  }
  PointerInput pointer{*this};
};

TEST_F(MagnifierTest, MaskSetUpAtCreation) {
  LevelMagnifier* l = Make();
  EXPECT_NEAR(l->transform()->Find("Reveal")->localScale().x, 1.02f, 1e-4f);
  // Cover's picture sets no mask mode in the JSON, so this value comes from the level: the cover
  // disappears inside the lens, where the reveal shows.
  EXPECT_EQ(Pic(l, "Cover/Pic")->maskInteraction(), SpriteMaskInteraction::VisibleOutsideMask);
  EXPECT_NEAR(l->glass->transform()->localScale().x, 0.8f, 1e-3f) << "popped back to rest";
}

TEST_F(MagnifierTest, HoldingTheGlassOverATargetDoesNotReachIt) {
  LevelMagnifier* l = Make();
  pointer.Press(kGlassStart);
  pointer.MoveTo(kTargets[0]);
  // Longer than the 1.3 s between tests, so it is the hold and not the timer that keeps the target
  // from being reached.
  Step(2);
  EXPECT_FALSE(l->listTarget[0].isFinish);
  pointer.Release();
  EXPECT_TRUE(l->listTarget[0].isFinish) << "reached on the first frame after the release";
  EXPECT_EQ(events.Count(EventID::HintRemain), 1);
  EXPECT_FALSE(l->checkPassCondition);
}

TEST_F(MagnifierTest, OtherLayersAndEmptySpaceReachNothing) {
  LevelMagnifier* l = Make();
  pointer.Drag(kGlassStart, kDecoy);
  // Each stop lasts longer than 1.3 s, so a test falls due both over the decoy and over empty
  // space.
  Step(1.5f);
  pointer.Drag(kDecoy, {4, -1});
  Step(1.5f);
  EXPECT_FALSE(l->listTarget[0].isFinish);
  EXPECT_FALSE(l->listTarget[1].isFinish);
  EXPECT_EQ(events.Count(EventID::HintRemain), 0);
}

TEST_F(MagnifierTest, ReachingEveryTargetLiftsTheMaskAndWins) {
  LevelMagnifier* l = Make(R"(, "collectionGroup": "Tray")");
  pointer.Press(kGlassStart);
  pointer.MoveTo(kTargets[0]);
  // The wait during the hold makes a test due, so the target is reached as soon as the glass is
  // let go.
  Step(1.4f);
  pointer.Release();
  EXPECT_FALSE(l->transform()->Find("T0")->gameObject()->activeSelf()) << "collected";
  EXPECT_TRUE(l->transform()->Find("Tray/Slot0/Pic")->gameObject()->activeSelf());
  // The glass stayed at the first target, so the drag starts there. With the 0.2 s of the move the
  // clock stands at 1.0 s after the next step, short of 1.3 s, and at 1.35 s after the one that
  // follows.
  pointer.Drag(kTargets[0], kTargets[1]);  // a quick move, 0.2 s
  Step(0.8f);
  EXPECT_FALSE(l->listTarget[1].isFinish) << "1.3 s between tests";
  Step(0.35f);
  EXPECT_TRUE(l->listTarget[1].isFinish);
  EXPECT_TRUE(l->checkPassCondition);
  EXPECT_FALSE(l->isPlaying);
  EXPECT_FALSE(l->glass->gameObject()->activeSelf());
  // With the glass gone nothing would show inside a mask, so the revealed pictures must drop their
  // mask mode to stay visible.
  EXPECT_EQ(Pic(l, "Reveal/Pic")->maskInteraction(), SpriteMaskInteraction::None);
  EXPECT_EQ(Pic(l, "RevealArt")->maskInteraction(), SpriteMaskInteraction::None);
  EXPECT_FALSE(l->transform()->Find("Cover")->gameObject()->activeSelf());
  EXPECT_EQ(events.Count(EventID::HintRemain), 1) << "only after the first";
  Step(1.2f);
  EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 1);
}

}  // namespace
}  // namespace hs::test
