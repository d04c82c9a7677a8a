// Resuming 1,000 routines that each wait one frame at a time: the cost of the
// frame's routine phase (us_per_frame) and per resumed routine (ns_per_resume).
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

class Host : public hs::Component {
  HS_COMPONENT(Host)
};

hs::Routine EveryFrame(long long* counter) {
  for (;;) {
    ++*counter;
    co_await hs::NextFrame();
  }
}

hs::Routine Sleeper() {
  for (;;) co_await hs::WaitSeconds(1e9f);
}

void Step(hs::Scene& scene) {
  scene.manualClock()->Advance(1.0 / 60.0);
  scene.Frame();
}

void BM_ResumeEveryFrame(benchmark::State& state) {
  hs::Scene scene;
  const int n = static_cast<int>(state.range(0));
  long long resumes = 0;
  Host* host = scene.CreateGameObject("Host")->AddComponent<Host>();
  for (int i = 0; i < n; ++i) host->StartRoutine(EveryFrame(&resumes));
  Step(scene);
  const long long before = resumes;
  for (auto _ : state) {
    hs::Time::state().frameCount += 1;  // what the frame does before this phase
    scene.routines().ResumeFrame();
  }
  const double done = static_cast<double>(resumes - before);
  state.counters["us_per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["ns_per_resume"] =
      benchmark::Counter(done * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeEveryFrame)->Arg(1000);

// The same 1,000 routines waiting on a clock that does not come due: the cost
// of checking them.
void BM_CheckWaiting(benchmark::State& state) {
  hs::Scene scene;
  const int n = static_cast<int>(state.range(0));
  Host* host = scene.CreateGameObject("Host")->AddComponent<Host>();
  for (int i = 0; i < n; ++i) host->StartRoutine(Sleeper());
  Step(scene);
  for (auto _ : state) {
    hs::Time::state().frameCount += 1;
    scene.routines().ResumeFrame();
  }
  state.counters["us_per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CheckWaiting)->Arg(1000);

// A whole headless frame with the 1,000 resuming routines.
void BM_FrameWithRoutines(benchmark::State& state) {
  hs::Scene scene;
  long long resumes = 0;
  Host* host = scene.CreateGameObject("Host")->AddComponent<Host>();
  for (int i = 0; i < state.range(0); ++i) host->StartRoutine(EveryFrame(&resumes));
  Step(scene);
  for (auto _ : state) Step(scene);
  state.counters["us_per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithRoutines)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
