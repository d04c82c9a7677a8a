#pragma once

namespace hs {

struct TimeState {
  double deltaTime = 0, unscaledDeltaTime = 0, time = 0, unscaledTime = 0, realtime = 0;
  float timeScale = 1, maximumDeltaTime = 1.f / 3.f;
  int frameCount = 0;
};

// Frame time of the running scene; the scene's frame loop writes it.
class Time {
 public:
  static float deltaTime() { return static_cast<float>(s_.deltaTime); }
  static float unscaledDeltaTime() { return static_cast<float>(s_.unscaledDeltaTime); }
  static float timeScale() { return s_.timeScale; }
  static void timeScale(float v) { s_.timeScale = v < 0 ? 0 : v; }
  static float time() { return static_cast<float>(s_.time); }
  static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
  static double timeAsDouble() { return s_.time; }
  static double unscaledTimeAsDouble() { return s_.unscaledTime; }
  static int frameCount() { return s_.frameCount; }
  static float realtimeSinceStartup() { return static_cast<float>(s_.realtime); }
  static double realtimeAsDouble() { return s_.realtime; }
  // The longest frame the game clock will take; a longer gap is clipped.
  static float maximumDeltaTime() { return s_.maximumDeltaTime; }
  static void maximumDeltaTime(float v) { s_.maximumDeltaTime = v; }

  using State = TimeState;
  static State& state() { return s_; }
  static void Reset() { s_ = State{}; }

 private:
  static inline State s_;
};

}  // namespace hs
