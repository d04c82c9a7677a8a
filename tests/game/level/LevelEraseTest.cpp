/*
 * Rubs the covers of an erase level with simulated strokes and checks when the level counts them
 * as cleared. Each release has the level compare the progress of its required covers with a
 * threshold, finish those that reach it, and win once none is left. Draggable items share the same
 * pointer, so the tests also check that scratching is switched off while one is held and comes
 * back afterwards. A press that began before the level existed must leave the covers and the
 * verdict alone.
 */
#include "engine/scratch/ScratchSurface.h"
#include "game/core/EventDispatcher.h"
#include "game/level/LevelErase.h"
#include "tests/game/level/LevelTestKit.h"
#include "tests/support/PointerInput.h"

namespace hs::test {
namespace {

// Two required covers side by side, one optional, a coin that springs back and
// a pin that stays where it is dropped.
std::string ErasePiece(const std::string& levelFields = "") {
  std::string cover = R"({"type": "ScratchSurface", "sprite": "shape:rect", "size": [2, 2],
                          "resolution": 32, "brushRadius": 0.3})";
  // Only the two required covers get a marker, since they alone become hint targets.
  std::string marker = R"("children": [{"name": "Marker", "active": false,
                           "components": [{"type": "SpriteRenderer", "sprite": "shape:circle"}]}])";
  return R"({"name": "Level_1",
    "components": [{"type": "LevelErase", "mainEraseList": ["Left", "Right"],
                    "subEraseList": ["Extra"], "eraser": "Eraser")" +
         levelFields + R"(}],
    "children": [
      {"name": "Left", "position": [-2, 0], "components": [)" +
         cover + "], " + marker + R"(},
      {"name": "Right", "position": [2, 0], "components": [)" +
         cover + "], " + marker + R"(},
      {"name": "Extra", "position": [0, 3], "components": [)" +
         cover + R"(]},
      {"name": "Eraser"},
      {"name": "Coin", "position": [-2, -4],
       "components": [{"type": "CircleCollider2D", "radius": 0.4}, {"type": "DragDrop"}]},
      {"name": "Pin", "position": [2, -4],
       "components": [{"type": "CircleCollider2D", "radius": 0.4},
                      {"type": "DragDrop", "autoBack": false}]}
    ]})";
}

class EraseTest : public LevelWorld {
 protected:
  void SetUp() override {
    MakeData(3);
    events.Watch({EventID::OnCheckLevelPass, EventID::HintRemain, EventID::HintTextContent});
  }
  LevelErase* Make(const std::string& fields = "") {
    auto* l = SpawnAs<LevelErase>(ErasePiece(fields));
    Frame();
    return l;
  }
  ScratchSurface* Cover(LevelErase* l, const char* name) {
    return l->transform()->Find(name)->gameObject()->GetComponent<ScratchSurface>();
  }
  GameObject* Marker(LevelErase* l, const char* name) {
    return l->transform()->Find(std::string(name) + "/Marker")->gameObject();
  }
  // Rubs the left `share` of a 2 x 2 cover centred at `c` with real strokes.
  void Rub(Vec2 c, float share) {
    // The brush reaches 0.3 past its centre, so the stroke turns that much earlier. For c.x = -2
    // and share 0.6 it turns at -2.1 and clears up to -1.8, which is 1.2 of the cover's width of
    // 2.
    float right = c.x - 1 + 2 * share - 0.3f;
    std::vector<Vec2> zigzag;
    // Rows lie 0.25 apart, less than the brush's width of 0.6, so no strip is left between them.
    // The extra 0.01 in the limit keeps the top row in if the sum rounds up.
    for (float y = c.y - 1; y <= c.y + 1.01f; y += 0.25f) {
      zigzag.push_back({c.x - 1.2f, y});
      zigzag.push_back({right, y});
    }
    // The whole zigzag is one stroke, so a rub ends in one release and is judged once.
    pointer.Stroke(zigzag);
  }
  PointerInput pointer{*this};
};

TEST_F(EraseTest, EveryRequiredCoverMustReachTheThresholdOnARelease) {
  LevelErase* l = Make();
  EXPECT_EQ(l->levelType, LevelType::ERASE);
  ASSERT_EQ(l->listTarget.size(), 2u);
  EventDispatcher::Instance()->PostEvent(EventID::ShowHint);
  EXPECT_TRUE(Marker(l, "Left")->activeSelf());

  // About 60 and 30 percent, one on each side of the 0.5 asserted below, so only the left cover
  // may finish.
  Rub({-2, 0}, 0.6f);
  Rub({2, 0}, 0.3f);
  float left = Cover(l, "Left")->EraseProgress(), right = Cover(l, "Right")->EraseProgress();
  ASSERT_GE(left, 0.5f);
  ASSERT_LT(right, 0.5f);
  EXPECT_TRUE(l->listTarget[0].isFinish);
  EXPECT_FALSE(Marker(l, "Left")->activeSelf()) << "a cover that passed drops its marker";
  EXPECT_FALSE(l->listTarget[1].isFinish);
  EXPECT_FALSE(l->checkPassCondition);
  EXPECT_EQ(events.Count(EventID::HintRemain), 2) << "once per release after the hinted one";
  EXPECT_GT(Cover(l, "Right")->EraseProgress(), 0.f);

  // This goes over the strip already cleared and on past the threshold. Extra was never rubbed, so
  // its full progress can only come from the win.
  Rub({2, 0}, 0.8f);
  EXPECT_TRUE(l->checkPassCondition);
  for (const char* name : {"Left", "Right", "Extra"})
    EXPECT_FLOAT_EQ(Cover(l, name)->EraseProgress(), 1.f) << name << " is cleared at once";
  Step(1.5f);
  EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 1);
}

TEST_F(EraseTest, WithoutDisplayEraseAnyScratchPasses) {
  LevelErase* l = Make(R"(, "displayErase": false)");
  // A stroke 0.1 long in a corner clears under a tenth of the cover, yet more than the 0.001 that
  // percentpass holds in this mode.
  pointer.Stroke({{-2.9f, 0.9f}, {-2.8f, 0.9f}});
  EXPECT_LT(Cover(l, "Left")->EraseProgress(), 0.1f);
  EXPECT_FALSE(l->checkPassCondition) << "the right cover has not been touched";
  EXPECT_TRUE(l->listTarget[0].isFinish);
  pointer.Stroke({{2.9f, 0.9f}, {2.8f, 0.9f}});
  EXPECT_TRUE(l->checkPassCondition);
  EXPECT_FLOAT_EQ(l->percentpass, 0.001f);
}

TEST_F(EraseTest, HoldingADraggableItemStopsScratching) {
  LevelErase* l = Make();
  // Optional covers are switched off too, not just the required ones.
  pointer.Press({-2, -4});  // the coin
  EXPECT_FALSE(Cover(l, "Left")->InputEnabled());
  EXPECT_FALSE(Cover(l, "Extra")->InputEnabled());
  pointer.MoveTo({-2, 0});  // over a cover while holding the coin
  EXPECT_FLOAT_EQ(Cover(l, "Left")->EraseProgress(), 0.f);
  pointer.Release();
  EXPECT_TRUE(Cover(l, "Left")->InputEnabled()) << "an item that springs back";
  EXPECT_FALSE(l->checkPassCondition);

  pointer.Press({2, -4});  // the pin
  pointer.MoveTo({2, -3});
  EXPECT_FALSE(Cover(l, "Right")->InputEnabled());
  pointer.Release();
  EXPECT_TRUE(Cover(l, "Right")->InputEnabled()) << "an item that stays lets go as well";
  EXPECT_FALSE(l->isPopup) << "only a popup covers the level";
  // A real rub shows that the covers take strokes again, beyond what the flag says.
  Rub({2, 0}, 0.6f);
  EXPECT_GE(Cover(l, "Right")->EraseProgress(), 0.5f);
}

TEST_F(EraseTest, APressThatBeganBeforeTheLevelDoesNotScratchIt) {
  // The press must come before Make, as the order is what is tested. With displayErase false even
  // a slight scratch would finish a cover, so any leak would show.
  pointer.Press({-2, 0});  // the tap that opened this level is still held
  LevelErase* l = Make(R"(, "displayErase": false)");
  pointer.MoveTo({-1.5f, 0.2f});
  pointer.MoveTo({-2.5f, -0.2f});
  pointer.MoveTo({2, 0});
  pointer.Release();
  EXPECT_FLOAT_EQ(Cover(l, "Left")->EraseProgress(), 0.f);
  EXPECT_FLOAT_EQ(Cover(l, "Right")->EraseProgress(), 0.f);
  EXPECT_FALSE(l->listTarget[0].isFinish) << "that release judges nothing";
  EXPECT_EQ(events.Count(EventID::HintRemain), 0);
}

TEST_F(EraseTest, EraserEasingCyclesEvery46HeldFrames) {
  LevelErase* l = Make();
  // The point lies between the two covers. Press already counts as the first held frame, so 44
  // more give 45 and the 46th wraps the counter to 0, by which time the eraser has reached the
  // pointer.
  pointer.Press({0, -1});
  EXPECT_EQ(l->elapsedFrames, 1);
  Frames(44);
  EXPECT_EQ(l->elapsedFrames, 45);
  Frame();
  EXPECT_EQ(l->elapsedFrames, 0);
  Vec3 e = l->eraser->transform()->position();
  EXPECT_NEAR(e.x, 0, 0.05f);
  EXPECT_NEAR(e.y, -1, 0.05f);
  EXPECT_FALSE(l->eraser->activeSelf()) << "the level never shows the eraser itself";
  pointer.Release();
}

}  // namespace
}  // namespace hs::test
