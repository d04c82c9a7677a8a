#pragma once

namespace hs {

// When a window may stop drawing and sleep: after a while without a changed
// frame, input or a held pointer, and for no longer than the scene's next
// scheduled work. Even at rest the scene is looked at a few times a second,
// so a change made from a component's Update shows within a poll; and what
// is on screen is presented again every few seconds whatever happens.
class RestPlanner {
 public:
  // Busy time kept after the last change, so an animation a tap starts a
  // little later still plays at the full rate from its first frame.
  static constexpr double kLinger = 0.5;
  // Longest sleep between looks at the scene.
  static constexpr double kPoll = 0.1;
  // Longest time between two presented frames.
  static constexpr double kRedraw = 5.0;

  struct Frame {
    double now = 0;      // seconds, any steady origin
    bool drew = false;   // the frame differed from the one on screen
    bool input = false;  // events arrived for it
    bool held = false;   // a pointer or key is held down
    double nextDue = 0;  // the scene's next scheduled work (Scene::NextDue)
  };
  // Seconds the loop may sleep before the next frame; 0 keeps the frame rate.
  double After(const Frame& f);
  // Whether the next frame must be presented even if unchanged.
  bool RedrawDue(double now) const { return now - lastDrawn_ >= kRedraw; }

 private:
  double lastBusy_ = -1e300;
  double lastDrawn_ = -1e300;
};

}  // namespace hs
