#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace hs {

class Scene;

// One fed event as the frame applies it (what a recording writes and a replay
// feeds back).
struct InputEvent {
  enum class Kind { MouseMove, MouseButton, Wheel, Touch, Key, CancelAll, Command };
  Kind kind = Kind::MouseMove;
  int code = 0;  // button, finger or key
  bool down = false;
  Vec2 pos;  // pixel, or the wheel's delta
  TouchPhase phase = TouchPhase::Began;
  std::string command;  // Command
};

// Pointer and keys, as of the current frame. Screen positions are pixels with
// the origin at the bottom left. One pointer model for mouse and touch: the
// first finger also drives mouse button 0 (so GetMouseButton works on a phone),
// and every press goes through the PointerRouter.
//
// The platform (the window, or a test) feeds events at any time; they take
// effect at the start of the next frame (phase 1, Input::Update), so "down"
// and "up" read true for exactly one frame.
class Input {
 public:
  // --- queries ---
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vec3 mousePosition();
  static int touchCount();
  static Touch GetTouch(int index);  // a default Touch when out of range
  static bool touchSupported();
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // The key's press is handled: GetKeyDown reads false for it for the rest of
  // the frame, so one press reaches one layer (the back key on an ad).
  static void UseKeyDown(KeyCode key);
  static bool anyKeyDown();
  // Mouse wheel this frame (y > 0 away from the user).
  static Vec2 mouseScrollDelta();

  // --- feeding (platform layer and tests) ---
  static void FeedMouseMove(Vec2 pixel);
  static void FeedMouseButton(int button, bool down, Vec2 pixel);
  static void FeedMouseWheel(Vec2 delta);
  // A finger: Began on first contact, Moved, Ended / Canceled when lifted.
  static void FeedTouch(int fingerId, TouchPhase phase, Vec2 pixel);
  static void FeedKey(KeyCode key, bool down);
  // Pointer cancelled (focus lost): held buttons and fingers end now.
  static void FeedCancelAll();
  // Any event as it was applied before (a replay).
  static void Feed(const InputEvent& event);
  // A developer command (the autoplay bot standing in for a screen the game
  // has not got yet): queued like any event, so a recording keeps it and a
  // replay applies it at the same frame; `SetCommandHandler` runs it.
  static void FeedCommand(std::string command);
  static void SetCommandHandler(std::function<void(const std::string&)> handler);
  // Called with each event as the frame applies it, in order (a recording).
  static void SetObserver(std::function<void(const InputEvent&)> observer);
  static void touchSupported(bool v);

  // --- frame ---
  // Applies what was fed since the last call and routes presses, drags and
  // releases through the PointerRouter. Runs in phase 1 of the frame.
  static void Update();
  // Installs Update in the scene's phase 1, after `platformPump` (the window's
  // event loop) when given.
  static void Install(Scene& scene, std::function<void()> platformPump = {});
  // Forgets all state and queued events (tests).
  static void Reset();
};

}  // namespace hs
