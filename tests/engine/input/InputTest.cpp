/*
 * Feeds mouse, key and touch events to Input and checks what its polling calls report frame by
 * frame. Fed events wait for the next Frame(), which applies them and also ends the states that
 * last one frame, such as a button's down and up or a touch's Began. Held states last until a
 * release, a cancel or a restart. The first finger also drives mouse button 0 and the mouse
 * position, so code that reads the mouse works with touch.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "tests/support/HeadlessWorld.h"
#include "tests/support/PointerInput.h"

namespace hs {
namespace {

class InputTest : public test::HeadlessWorld {};

TEST_F(InputTest, MouseButtonIsDownAndUpForExactlyOneFrame) {
  Input::FeedMouseButton(0, true, {100, 200});
  EXPECT_FALSE(Input::GetMouseButton(0)) << "fed events wait for the next frame";
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition(), Vec3(100, 200, 0));
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  // The move and the release fall into the same frame, so the position read afterwards is that of
  // the last event, (160, 260).
  Input::FeedMouseMove({150, 250});
  Input::FeedMouseButton(0, false, {160, 260});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vec3(160, 260, 0));
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButton(7)) << "unknown buttons read as not pressed";
}

TEST_F(InputTest, PressAndReleaseInOneFrameReadBoth) {
  Input::FeedMouseButton(0, true, {1, 1});
  Input::FeedMouseButton(0, false, {1, 1});
  Frame();
  // A quick click is not lost: both edges are reported in the frame although the button already
  // reads as not held.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, KeysAndAKeyHeldWithRepeatsCountsOnce) {
  Input::FeedKey(KeyCode::Escape, true);
  Input::FeedKey(KeyCode::Escape, true);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::F11));
  Frame();
  // The key is still held, but its down edge has passed, and the repeated event must not bring it
  // back.
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  Input::FeedKey(KeyCode::Escape, false);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, TouchPhasesAndTheFirstFingerDrivesTheMouse) {
  Input::FeedTouch(0, TouchPhase::Began, {10, 20});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(10, 20));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  Input::FeedTouch(1, TouchPhase::Began, {300, 300});
  Input::FeedTouch(0, TouchPhase::Moved, {15, 30});
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // Measured from the position in the previous frame: (15, 30) - (10, 20) = (5, 10).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(5, 10));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(Input::mousePosition(), Vec3(15, 30, 0)) << "the second finger leaves the mouse";

  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0, 0));

  Input::FeedTouch(0, TouchPhase::Ended, {15, 30});
  Frame();
  ASSERT_EQ(Input::touchCount(), 2) << "an ended touch is seen for one frame";
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  // Finger 0 has left the list, so finger 1 moves from index 1 to index 0. Code that follows a
  // finger must go by fingerId, not by index.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range gives a default touch";
}

TEST_F(InputTest, CancelEndsEverythingHeld) {
  Input::FeedMouseButton(0, true, {5, 5});
  Input::FeedKey(KeyCode::Space, true);
  Input::FeedTouch(3, TouchPhase::Began, {50, 50});
  Frame();
  Input::FeedCancelAll();
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  // The cancelled touch stays in the list for this frame, so that its phase can be read.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, ComponentsReadInputInTheirUpdate) {
  struct Reader : Component {
    int downs = 0;
    Vec3 where;
    void Update() override {
      if (Input::GetMouseButtonDown(0)) {
        ++downs;
        where = Input::mousePosition();
      }
    }
  };
  auto* r = Create("Reader")->AddComponent<Reader>();
  Frame();
  test::PointerInput pointer(*this);
  pointer.PressPixel({42, 84});
  pointer.Release();
  // However many frames run here, the press shows as down in one of them, so downs ends at 1.
  Frames(3);
  EXPECT_EQ(r->downs, 1);
  EXPECT_EQ(r->where, Vec3(42, 84, 0));
}

TEST_F(InputTest, RestartForgetsHeldState) {
  // No release is fed before Restart(), so a held state that survived it would show up in the next
  // frame.
  Input::FeedMouseButton(0, true, {5, 5});
  Frame();
  Restart();
  Frame();
  EXPECT_FALSE(Input::GetMouseButton(0));
}

}  // namespace
}  // namespace hs
