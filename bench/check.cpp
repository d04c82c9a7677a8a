// headscratch --check over a content folder of 80 levels (the shipped sixty
// and twenty more made from the first twenty under new names, with their
// texts), process start to exit: the target is under 1 s.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/RunChild.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
void Write(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size())
    s.replace(at, from.size(), to);
}

// The copy with levels 61..80; false when the shipped folder is not as expected.
bool MakeEightyLevels(const fs::path& dir) {
  fs::copy(HS_SOURCE_DIR "/content", dir, fs::copy_options::recursive);
  std::string stages = Read(dir / "stages.json");
  std::string texts = Read(dir / "Localization.csv");
  std::string moreStages, moreTexts;
  for (int n = 1; n <= 20; ++n) {
    const std::string from = "Level_" + std::to_string(n), to = "Level_" + std::to_string(60 + n);
    size_t at = stages.find("{\"name\": \"" + from + "\"");
    if (at == std::string::npos) return false;
    std::string line = stages.substr(at, stages.find('\n', at) - at);
    if (!line.empty() && line.back() == ',') line.pop_back();
    ReplaceAll(line, "\"" + from + "\"", "\"" + to + "\"");
    ReplaceAll(line, "\"level_" + std::to_string(n) + "\"",
               "\"level_" + std::to_string(60 + n) + "\"");
    ReplaceAll(line, "\"index\": " + std::to_string(n - 1) + ",",
               "\"index\": " + std::to_string(59 + n) + ",");
    ReplaceAll(line, "\"level\": " + std::to_string(n) + ",",
               "\"level\": " + std::to_string(60 + n) + ",");
    moreStages += ",\n    " + line;
    std::string piece = Read(dir / "Level" / (from + ".json"));
    size_t name = piece.find("\"name\": \"" + from + "\"");
    if (name == std::string::npos) return false;
    piece.replace(name, from.size() + 10, "\"name\": \"" + to + "\"");
    Write(dir / "Level" / (to + ".json"), piece);
    // Its question, win line and hints.
    std::istringstream rows(texts);
    for (std::string row; std::getline(rows, row);)
      for (const char* key : {"Text_", "Win_", "Hint_"}) {
        std::string k = key + from;
        if (row.rfind(k + ",", 0) == 0 || row.rfind(k + "_", 0) == 0)
          moreTexts += key + to + row.substr(k.size()) + "\n";
      }
  }
  size_t end = stages.rfind("}\n  ]");
  if (end == std::string::npos) return false;
  stages.insert(end + 1, moreStages);
  Write(dir / "stages.json", stages);
  if (!texts.empty() && texts.back() != '\n') texts += "\n";
  Write(dir / "Localization.csv", texts + moreTexts);
  return true;
}

void BM_CheckEightyLevels(benchmark::State& state) {
  fs::path dir = fs::temp_directory_path() / ("hs-bench-check-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::remove_all(dir, ec);
  if (!MakeEightyLevels(dir)) {
    state.SkipWithError("the shipped content is not laid out as this benchmark expects");
    return;
  }
  const std::string content = dir.string();
  const char* argv[] = {HS_BINARY_PATH, "--check", "--content", content.c_str(), nullptr};
  double worst = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    if (!RunChild(argv)) {
      state.SkipWithError("headscratch --check found problems in the 80-level folder");
      break;
    }
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(ms / 1000.0);
    worst = std::max(worst, ms);
  }
  state.counters["worst_ms"] = worst;
  state.counters["target_ms"] = 1000;
  fs::remove_all(dir, ec);
}
BENCHMARK(BM_CheckEightyLevels)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
