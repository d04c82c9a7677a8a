// Resuming 1,000 routines that each wait one frame at a time: the cost of the
// frame's routine phase (us_per_frame) and per resumed routine (ns_per_resume).
#include <benchmark/benchmark.h>

#include <chrono>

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

using Clock = std::chrono::steady_clock;

double MicrosSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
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
  const auto start = Clock::now();
  for (auto _ : state) {
    hs::Time::state().frameCount += 1;  // what the frame does before this phase
    scene.routines().ResumeFrame();
  }
  const double us = MicrosSince(start);
  const double done = static_cast<double>(resumes - before);
  state.counters["us_per_frame"] = us / static_cast<double>(state.iterations());
  state.counters["ns_per_resume"] = done > 0 ? us * 1e3 / done : 0;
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
  const auto start = Clock::now();
  for (auto _ : state) {
    hs::Time::state().frameCount += 1;
    scene.routines().ResumeFrame();
  }
  state.counters["us_per_frame"] = MicrosSince(start) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CheckWaiting)->Arg(1000);

// A whole headless frame with the 1,000 resuming routines.
void BM_FrameWithRoutines(benchmark::State& state) {
  hs::Scene scene;
  long long resumes = 0;
  Host* host = scene.CreateGameObject("Host")->AddComponent<Host>();
  for (int i = 0; i < state.range(0); ++i) host->StartRoutine(EveryFrame(&resumes));
  Step(scene);
  const auto start = Clock::now();
  for (auto _ : state) Step(scene);
  state.counters["us_per_frame"] = MicrosSince(start) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWithRoutines)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
