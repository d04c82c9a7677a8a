// One headless Scene::Frame with 1,000 active components that have an Update,
// and with 1,000 running tweens. Counter us_per_frame is the figure to watch.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

namespace {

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

void Report(benchmark::State& state) {
  state.counters["us_per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Frame_Updates(benchmark::State& state) {
  hs::Scene scene;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i)
    scene.CreateGameObject("S" + std::to_string(i))->AddComponent<Spinner>();
  Step(scene);  // Start runs once
  Step(scene);
  for (auto _ : state) Step(scene);
  Report(state);
}
BENCHMARK(BM_Frame_Updates)->Arg(1000);

void BM_Frame_Tweens(benchmark::State& state) {
  hs::Scene scene;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    hs::GameObject* g = scene.CreateGameObject("T" + std::to_string(i));
    hs::tween::LocalMoveX(g->transform(), 10, 1.f).SetLoops(-1, hs::LoopType::Yoyo);
  }
  Step(scene);
  for (auto _ : state) Step(scene);
  Report(state);
}
BENCHMARK(BM_Frame_Tweens)->Arg(1000);

// The frame with nothing in it, for reference.
void BM_Frame_Empty(benchmark::State& state) {
  hs::Scene scene;
  for (auto _ : state) Step(scene);
  Report(state);
}
BENCHMARK(BM_Frame_Empty);

}  // namespace

BENCHMARK_MAIN();
