// One headless Scene::Frame with 1,000 active components that have an Update,
// and with 1,000 running tweens. Counter us_per_frame is the figure to watch.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

namespace {

// The smallest useful Update: one addition, so the measured time is mostly the engine's cost of
// calling it.
class Spinner : public hs::Component {
  HS_COMPONENT(Spinner)

 public:
  float angle = 0;

 protected:
  void Update() override { angle += 1.f; }
};

void Step(hs::Scene& scene) {
  scene.manualClock()->Advance(1.0 / 60.0);
  scene.Frame();
}

using Clock = std::chrono::steady_clock;

// Divides the wall time since start by the iterations done, so it must be called after the loop
// has finished. With 2,000 iterations in 50 ms it reports 25 us.
void Report(benchmark::State& state, Clock::time_point start) {
  const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  state.counters["us_per_frame"] = us / static_cast<double>(state.iterations());
}

void BM_Frame_Updates(benchmark::State& state) {
  hs::Scene scene;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i)
    scene.CreateGameObject("S" + std::to_string(i))->AddComponent<Spinner>();
  Step(scene);  // Start runs once
  Step(scene);
  // Taken after the two warm-up frames, so object creation and Start stay out of the figure.
  const auto start = Clock::now();
  for (auto _ : state) Step(scene);
  Report(state, start);
}
BENCHMARK(BM_Frame_Updates)->Arg(1000);

void BM_Frame_Tweens(benchmark::State& state) {
  hs::Scene scene;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    hs::GameObject* g = scene.CreateGameObject("T" + std::to_string(i));
    // A single one-second move would be over after about 60 frames and leave nothing to measure;
    // endless looping back and forth keeps every tween running.
    hs::tween::LocalMoveX(g->transform(), 10, 1.f).SetLoops(-1, hs::LoopType::Yoyo);
  }
  Step(scene);
  const auto start = Clock::now();
  for (auto _ : state) Step(scene);
  Report(state, start);
}
BENCHMARK(BM_Frame_Tweens)->Arg(1000);

// The frame with nothing in it, for reference.
void BM_Frame_Empty(benchmark::State& state) {
  hs::Scene scene;
  // No warm-up here: the scene holds no objects that would need a first frame.
  const auto start = Clock::now();
  for (auto _ : state) Step(scene);
  Report(state, start);
}
BENCHMARK(BM_Frame_Empty);

}  // namespace

BENCHMARK_MAIN();
