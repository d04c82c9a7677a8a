#pragma once
// Pointer input for headless tests: presses, moves and releases at world
// positions (through the main camera) or at screen pixels (origin bottom
// left), each followed by one frame so that the event has landed (Input
// queries, PointerRouter hooks) when the call returns.
//
//   hs::test::PointerInput pointer(world);
//   pointer.Tap({1.5f, -0.5f});
//   pointer.Drag({0, 0}, {2, 1});          // press, 10 moves, release
//   pointer.Press({0, 0}); pointer.MoveTo({1, 0}); pointer.Release();
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "tests/support/HeadlessWorld.h"

namespace hs::test {

class PointerInput {
 public:
  explicit PointerInput(World& world) : world_(world) {}

  // Use finger `fingerId` instead of the mouse.
  PointerInput& UseTouch(int fingerId = 0) {
    touch_ = true;
    finger_ = fingerId;
    return *this;
  }
  // Frames run after each action (0: the caller steps).
  PointerInput& FramesPerAction(int n) {
    frames_ = n;
    return *this;
  }

  // Screen pixel of a world point through the main camera (or the default view).
  static Vec2 ToPixel(Vec2 worldPoint) {
    if (Camera* c = Camera::main()) return c->WorldToScreenPoint(Vec3(worldPoint)).xy();
    return Camera::DefaultView(Screen::width(), Screen::height()).WorldToPixel(worldPoint);
  }
  static Vec2 ToWorld(Vec2 pixel) {
    if (Camera* c = Camera::main()) return c->ScreenToWorldPoint(Vec3(pixel)).xy();
    return Camera::DefaultView(Screen::width(), Screen::height()).PixelToWorld(pixel);
  }

  void Press(Vec2 worldPoint) { PressPixel(ToPixel(worldPoint)); }
  void MoveTo(Vec2 worldPoint) { MovePixel(ToPixel(worldPoint)); }
  void Release() { ReleasePixel(last_); }
  void ReleaseAt(Vec2 worldPoint) { ReleasePixel(ToPixel(worldPoint)); }

  void PressPixel(Vec2 pixel) {
    last_ = pixel;
    if (touch_)
      Input::FeedTouch(finger_, TouchPhase::Began, pixel);
    else
      Input::FeedMouseButton(0, true, pixel);
    Step();
  }
  void MovePixel(Vec2 pixel) {
    last_ = pixel;
    if (touch_)
      Input::FeedTouch(finger_, TouchPhase::Moved, pixel);
    else
      Input::FeedMouseMove(pixel);
    Step();
  }
  void ReleasePixel(Vec2 pixel) {
    last_ = pixel;
    if (touch_)
      Input::FeedTouch(finger_, TouchPhase::Ended, pixel);
    else
      Input::FeedMouseButton(0, false, pixel);
    Step();
  }

  // Press and release at one place.
  void Tap(Vec2 worldPoint) {
    Press(worldPoint);
    Release();
  }
  // Press at `from`, `steps` moves along the straight line to `to`, release there.
  void Drag(Vec2 from, Vec2 to, int steps = 10) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(Vec2::Lerp(from, to, static_cast<float>(i) / steps));
    ReleaseAt(to);
  }
  // Through world points in order (a drawn stroke).
  void Stroke(const std::vector<Vec2>& points) {
    if (points.empty()) return;
    Press(points.front());
    for (size_t i = 1; i < points.size(); ++i) MoveTo(points[i]);
    ReleaseAt(points.back());
  }

  Vec2 lastPixel() const { return last_; }

 private:
  void Step() { world_.Frames(frames_); }

  World& world_;
  bool touch_ = false;
  int finger_ = 0;
  int frames_ = 1;
  Vec2 last_;
};

}  // namespace hs::test
