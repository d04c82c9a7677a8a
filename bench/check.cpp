// headscratch --check over the shipped content folder (eighty levels), process
// start to exit: the target is under 1 s.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/RunChild.h"

namespace {

namespace fs = std::filesystem;

// The shipped folder's stage count (each stage is one line of stages.json).
int StageCount(const fs::path& dir) {
  std::ifstream in(dir / "stages.json");
  int n = 0;
  for (std::string line; std::getline(in, line);)
    n += line.find("{\"name\": \"Level_") != std::string::npos;
  return n;
}

void BM_CheckEightyLevels(benchmark::State& state) {
  const fs::path dir = HS_SOURCE_DIR "/content";
  if (StageCount(dir) < 80) {
    state.SkipWithError("the shipped content has fewer than 80 levels");
    return;
  }
  const std::string content = dir.string();
  const char* argv[] = {HS_BINARY_PATH, "--check", "--content", content.c_str(), nullptr};
  double worst = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    if (!RunChild(argv)) {
      state.SkipWithError("headscratch --check found problems in the shipped folder");
      break;
    }
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(ms / 1000.0);
    worst = std::max(worst, ms);
  }
  state.counters["worst_ms"] = worst;
  state.counters["target_ms"] = 1000;
}
BENCHMARK(BM_CheckEightyLevels)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
