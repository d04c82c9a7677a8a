/*
 * Routes pointer presses, drags and releases to components. On a press the pickers are asked from
 * the lowest priority number up, and the first to return a component wins. That component's object
 * then holds the pointer until the release, so drags and the up reach it wherever the pointer has
 * gone. Each pointer has its own capture. Watchers are told about pointers separately, whether or
 * not a picker took them. The probes write the hooks they receive into one log, and the tests
 * compare its order.
 */
#include "engine/input/PointerRouter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PointerInput.h"

namespace hs {
namespace {

// Records the pointer hooks it receives.
struct Probe : Component {
  // Not owned. While it is null the probe still updates lastWorld but records nothing.
  std::vector<std::string>* log = nullptr;
  std::string tag;
  Vec2 lastWorld;
  void Note(const char* what, const PointerEvent& e) {
    lastWorld = e.worldPosition;
    if (log) log->push_back(tag + ":" + what);
  }
  void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
  void OnPointerDrag(const PointerEvent& e) override { Note("drag", e); }
  void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
};

class PointerRouterTest : public test::HeadlessWorld {
 protected:
  // Probes made here share log_, so a test can check the order of calls between objects as well as
  // within one.
  Probe* MakeProbe(const std::string& name) {
    auto* p = Create(name)->AddComponent<Probe>();
    p->log = &log_;
    p->tag = name;
    return p;
  }
  std::vector<std::string> log_;
};

TEST_F(PointerRouterTest, PickersAskInPriorityOrderAndTheFirstHitWins) {
  Probe* ui = MakeProbe("ui");
  Probe* world = MakeProbe("world");
  // The "UI" covers the top half of the view; the "world" takes everything.
  PointerRouter::ScopedPicker worldPicker(
      PointerRouter::kWorldPriority, [&](const PointerEvent&) { return world; }, "world");
  // Added after the world picker yet asked before it: the priority decides, not the order in which
  // pickers are added.
  PointerRouter::ScopedPicker uiPicker(
      PointerRouter::kUiPriority,
      [&](const PointerEvent& e) -> Component* { return e.worldPosition.y > 0 ? ui : nullptr; },
      "ui");
  EXPECT_EQ(PointerRouter::PickerNames(), (std::vector<std::string>{"ui", "world"}));
  test::PointerInput pointer(*this);
  // At y = 2 the ui picker answers and the world picker has no say; at y = -2 it returns null and
  // the world picker takes the press.
  pointer.Tap({0, 2});
  pointer.Tap({0, -2});
  EXPECT_EQ(log_, (std::vector<std::string>{"ui:down", "ui:up", "world:down", "world:up"}));
}

TEST_F(PointerRouterTest, DragWhileHeldAndMovedThenUpWhereverReleased) {
  Probe* item = MakeProbe("item");
  PointerRouter::ScopedPicker picker(100, [&](const PointerEvent& e) -> Component* {
    // Only the press has to land in this circle of radius 1; the drags and the release below are
    // outside it.
    return Vec2::Distance(e.worldPosition, {0, 0}) < 1 ? item : nullptr;
  });
  test::PointerInput pointer(*this);
  pointer.Press({0, 0});
  Frames(3);  // held still: no drags
  pointer.MoveTo({2, 0});
  pointer.MoveTo({4, 3});
  EXPECT_NEAR(item->lastWorld.x, 4, 1e-3);
  EXPECT_NEAR(item->lastWorld.y, 3, 1e-3);
  pointer.ReleaseAt({4, 4});  // far outside the item
  // Two of the drags come from MoveTo() and the third from ReleaseAt(), which also moves the
  // pointer, from (4, 3) to (4, 4).
  EXPECT_EQ(log_, (std::vector<std::string>{"item:down", "item:drag", "item:drag", "item:drag",
                                            "item:up"}));
  EXPECT_NEAR(item->lastWorld.y, 4, 1e-3);
  EXPECT_EQ(PointerRouter::Captured(), nullptr);
  pointer.Tap({3, 3});  // misses everything
  // The same five entries as before the tap: a press that no picker takes calls no hook.
  EXPECT_EQ(log_.size(), 5u);
}

TEST_F(PointerRouterTest, SeveralMovesInOneFrameMakeOneDrag) {
  Probe* item = MakeProbe("item");
  PointerRouter::ScopedPicker picker(100, [&](const PointerEvent&) { return item; });
  test::PointerInput pointer(*this);
  pointer.Press({0, 0});
  // Fed straight to Input instead of through the pointer helper, so that both moves land in a
  // single Frame(). The one drag then carries the later position, x = 2.
  Input::FeedMouseMove(test::PointerInput::ToPixel({1, 0}));
  Input::FeedMouseMove(test::PointerInput::ToPixel({2, 0}));
  Frame();
  EXPECT_EQ(log_, (std::vector<std::string>{"item:down", "item:drag"}));
  EXPECT_NEAR(item->lastWorld.x, 2, 1e-3);
}

TEST_F(PointerRouterTest, EveryEnabledComponentOfThePickedObjectHearsIt) {
  GameObject* go = Create("box");
  auto* a = go->AddComponent<Probe>();
  auto* b = go->AddComponent<Probe>();
  auto* off = go->AddComponent<Probe>();
  a->log = b->log = off->log = &log_;
  a->tag = "a";
  b->tag = "b";
  off->tag = "off";
  off->enabled(false);
  // The picker names b, but the event goes to the whole object: a hears it as well, in the order
  // the components were added, and the disabled one is passed over.
  PointerRouter::ScopedPicker picker(100, [&](const PointerEvent&) { return b; });
  test::PointerInput pointer(*this);
  pointer.Tap({0, 0});
  EXPECT_EQ(log_, (std::vector<std::string>{"a:down", "b:down", "a:up", "b:up"}));
}

TEST_F(PointerRouterTest, ObjectDestroyedWhileHeldGetsNothingMore) {
  Probe* item = MakeProbe("item");
  PointerRouter::ScopedPicker picker(100, [&](const PointerEvent&) { return item; });
  test::PointerInput pointer(*this);
  pointer.Press({0, 0});
  // The probe may be gone after this, so the final check reads the log and not item.
  Destroy(item->gameObject());
  Frame();
  pointer.MoveTo({1, 1});
  pointer.Release();
  EXPECT_EQ(log_, (std::vector<std::string>{"item:down"}));
}

TEST_F(PointerRouterTest, WorldPositionsFollowTheMainCamera) {
  GameObject* camGo = Create("Main Camera");
  camGo->tag("MainCamera");
  auto* cam = camGo->AddComponent<Camera>();
  cam->orthographicSize(10);
  camGo->transform()->position({3, -2, -10});
  Probe* item = MakeProbe("item");
  PointerRouter::ScopedPicker picker(100, [&](const PointerEvent&) { return item; });
  test::PointerInput pointer(*this);
  // The top-right pixel of the 1080 x 1920 screen.
  pointer.PressPixel({1080, 1920});
  // An orthographicSize of 10 is half the view's height, so half the width is 10 * 1080 / 1920 =
  // 5.625. With the camera at (3, -2) the corner lies at (8.625, 8).
  EXPECT_NEAR(item->lastWorld.x, 3 + 10 * 1080.f / 1920.f, 1e-3);
  EXPECT_NEAR(item->lastWorld.y, -2 + 10, 1e-3);
  pointer.Release();
}

TEST_F(PointerRouterTest, TouchesHoldTheirOwnCaptures) {
  Probe* left = MakeProbe("left");
  Probe* right = MakeProbe("right");
  PointerRouter::ScopedPicker picker(100, [&](const PointerEvent& e) -> Component* {
    return e.worldPosition.x < 0 ? left : right;
  });
  test::PointerInput f0(*this), f1(*this);
  f0.UseTouch(0);
  f1.UseTouch(1);
  f0.Press({-1, 0});
  f1.Press({1, 0});
  f0.MoveTo({2, 0});  // crosses over: still the left one's drag
  // Ends the capture of finger 1 alone; the left probe keeps finger 0 and gets its own up from the
  // next call.
  f1.Release();
  f0.Release();
  EXPECT_EQ(log_, (std::vector<std::string>{"left:down", "right:down", "left:drag", "right:up",
                                            "left:up"}));
}

TEST_F(PointerRouterTest, APickerThatThrowsIsLoggedAndSkipped) {
  Probe* item = MakeProbe("item");
  // Priority 0 comes before 100, so the throw happens first and the good picker must still get its
  // turn.
  PointerRouter::ScopedPicker bad(
      0, [](const PointerEvent&) -> Component* { throw std::runtime_error("broken picker"); });
  PointerRouter::ScopedPicker good(100, [&](const PointerEvent&) { return item; });
  test::PointerInput pointer(*this);
  pointer.Tap({0, 0});
  // log() is the world's message log, while log_ holds the hooks the probes received: here a down
  // and an up, in spite of the error.
  EXPECT_TRUE(log().Contains(LogLevel::Error, "broken picker"));
  EXPECT_EQ(log_.size(), 2u);
}

// Watchers hear every pointer whoever takes it, with the picker that took a
// press; a watcher that removes another during a signal leaves it unheard.
TEST_F(PointerRouterTest, WatchersHearEveryPointerAndWhichPickerTookThePress) {
  Probe* ui = MakeProbe("ui");
  PointerRouter::ScopedPicker uiPicker(
      PointerRouter::kUiPriority,
      [&](const PointerEvent& e) -> Component* { return e.worldPosition.y > 0 ? ui : nullptr; },
      "ui");
  using Phase = PointerRouter::Signal::Phase;
  std::vector<std::string> heard;
  // Turns a signal into text such as "down@-1:0". The mouse has pointer id -1 and a touch has its
  // finger id; takenBy is added for presses only.
  auto name = [](const PointerRouter::Signal& s) {
    const char* phase = s.phase == Phase::Down   ? "down"
                        : s.phase == Phase::Move ? "move"
                        : s.phase == Phase::Up   ? "up"
                                                 : "cancel";
    return std::string(phase) + "@" + std::to_string(s.pointerId) +
           (s.phase == Phase::Down ? ":" + std::to_string(s.takenBy) : "");
  };
  PointerRouter::Watch watch;
  watch.Start([&](const PointerRouter::Signal& s) { heard.push_back(name(s)); });
  test::PointerInput pointer(*this);
  pointer.Drag({0, -2}, {1, -2}, 2);  // nothing takes it: still heard, moves and all
  pointer.Tap({0, 2});                // the UI takes it
  test::PointerInput finger(*this);
  finger.UseTouch(3).Tap({0, -2});
  PointerRouter::ReleaseAll();
  const std::string none = std::to_string(PointerRouter::kNotTaken);
  // A mouse tap reads move, down, move, up, while the finger's tap is just down and up. The last
  // entry comes from ReleaseAll(), which sends a cancel for the mouse even though its button is
  // already up.
  EXPECT_EQ(heard, (std::vector<std::string>{"move@-1", "down@-1:" + none, "move@-1", "move@-1",
                                             "move@-1", "up@-1", "move@-1", "down@-1:0", "move@-1",
                                             "up@-1", "down@3:" + none, "up@3", "cancel@-1"}));

  // A copy of a holder starts without a watcher; stopping one stops only it.
  PointerRouter::Watch copy = watch;
  EXPECT_TRUE(watch.active());
  EXPECT_FALSE(copy.active());
  heard.clear();
  PointerRouter::Watch second;
  // Started before second, so it is called first and stops second in the middle of the signal.
  // That signal must not reach second any more, which is why its count stays 0.
  watch.Start([&](const PointerRouter::Signal&) {
    heard.push_back("first");
    second.Stop();
  });
  second.Start([&](const PointerRouter::Signal&) { heard.push_back("second"); });
  pointer.Tap({0, -2});
  EXPECT_FALSE(heard.empty());
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "second"), 0);
}

}  // namespace
}  // namespace hs
