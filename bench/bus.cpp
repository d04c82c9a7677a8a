// Bus post against a plain loop over the same handlers, measured side by side
// in one run: counters bus_ns and loop_ns are per post, ratio = bus / loop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "game/core/EventDispatcher.h"

namespace {

using hs::EventDispatcher;
using hs::EventHandler;
using hs::EventID;
using hs::EventPayload;

// A typical handler: reads the payload and touches its own state.
struct Listener {
  long long sum = 0;
  void On(const EventPayload& p) { sum += p.AsInt(); }
};

// range(0): handlers; range(1): 1 binds them with EventHandler::Bind<&Method>,
// 0 with the run-time (owner, member pointer) form.
void BM_PostVsLoop(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool bound = state.range(1) != 0;
  hs::Scene scene;
  EventDispatcher* bus = EventDispatcher::Instance();
  std::vector<std::unique_ptr<Listener>> listeners;
  std::vector<std::function<void(const EventPayload&)>> plain;
  for (int i = 0; i < n; ++i) {
    listeners.push_back(std::make_unique<Listener>());
    Listener* l = listeners.back().get();
    bus->RegisterListener(EventID::AddBrainPoint, bound ? EventHandler::Bind<&Listener::On>(l)
                                                        : EventHandler(l, &Listener::On));
    plain.emplace_back([l](const EventPayload& p) { l->On(p); });
  }
  const EventPayload payload(1);
  constexpr int kBatch = 1000;
  using Clock = std::chrono::steady_clock;
  double busNs = 0, loopNs = 0;
  long long posts = 0;
  auto timeBus = [&] {
    auto t0 = Clock::now();
    for (int i = 0; i < kBatch; ++i) bus->PostEvent(EventID::AddBrainPoint, payload);
    busNs += std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
  };
  auto timeLoop = [&] {
    auto t0 = Clock::now();
    for (int i = 0; i < kBatch; ++i)
      for (const auto& f : plain) f(payload);
    loopNs += std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
  };
  // Whichever batch runs second finds the caches and branch predictors
  // settled; alternating the order keeps that from favouring either side.
  bool busFirst = true;
  for (auto _ : state) {
    if (busFirst) {
      timeBus();
      timeLoop();
    } else {
      timeLoop();
      timeBus();
    }
    busFirst = !busFirst;
    posts += kBatch;
  }
  long long total = 0;
  for (const auto& l : listeners) total += l->sum;
  benchmark::DoNotOptimize(total);
  state.counters["bus_ns"] = busNs / static_cast<double>(posts);
  state.counters["loop_ns"] = loopNs / static_cast<double>(posts);
  state.counters["ratio"] = loopNs > 0 ? busNs / loopNs : 0;
}
BENCHMARK(BM_PostVsLoop)
    ->ArgNames({"handlers", "bound"})
    ->Args({1, 1})
    ->Args({8, 1})
    ->Args({64, 1})
    ->Args({8, 0});

// A post nobody handles: the cost of the three band look-ups.
void BM_PostUnhandled(benchmark::State& state) {
  hs::Scene scene;
  EventDispatcher* bus = EventDispatcher::Instance();
  for (auto _ : state) bus->PostEvent(EventID::OpenDaily);
}
BENCHMARK(BM_PostUnhandled);

}  // namespace

BENCHMARK_MAIN();
