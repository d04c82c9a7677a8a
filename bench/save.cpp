// The save file with 1,000 stages: save and load through the save store and
// through DataManager (the game's path), against the same records written and
// read as JSON text. Targets: save under 2 ms, load under 3 ms (medians).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/AtomicFile.h"
#include "game/data/DataManager.h"
#include "game/data/FileExtend.h"

namespace hs {
namespace {

// Sizes the catalog and is also the count that BM_Load and BM_LoadJson expect back, so a short
// read ends in an error instead of passing for a fast load.
constexpr int kStages = 1000;

// Builds a new asset with new records on each call, so a benchmark that changes its catalog does
// not disturb another one's. The values vary with the index, which keeps the records from being
// identical.
std::shared_ptr<StagesAsset> Catalog() {
  auto a = std::make_shared<StagesAsset>();
  a->AddLevel(kStages);
  a->UpdateIndex();
  // The first 599 stages have wins, stage 599 is open and selected without a win, and the rest are
  // locked. Stage 599, for example, gets the thumb level_600, price 1198, 0 wins and 599 % 5 = 4
  // fails.
  for (int i = 0; i < kStages; ++i) {
    auto& s = *a->list[static_cast<size_t>(i)];
    s.idThumb = "level_" + std::to_string(i + 1);
    s.percentPass = 0.5f + 0.0001f * static_cast<float>(i);
    s.unlockPrice = 2 * i;
    s.isUnlocked = i < 600;
    // BM_DataManagerLoad expects this index as the current stage after its merge, so the two
    // numbers have to change together.
    s.isSelected = i == 599;
    s.winCount = i < 599 ? 1 + i % 3 : 0;
    s.failCount = i % 5;
  }
  return a;
}

GameData Game() {
  GameData g;
  g.user->brainPoint(1234);
  g.user->currentIndexReward(5);
  g.user->dayOpenApp("03/14/2024");
  g.user->dayReceiveDailyReward("03/14/2024");
  // The catalog is a temporary that goes at the end of this statement; the copied list holds
  // shared pointers, which keep the records alive.
  g.stages = Catalog()->list;
  return g;
}

// Points the data folder at a temporary directory of this process, so real saves stay untouched
// and two runs at once do not share files. The log sink drops its entries, which keeps printing
// out of the timings.
struct Folder {
  Folder() {
    path =
        (std::filesystem::temp_directory_path() / ("hs-bench-save-" + std::to_string(::getpid())))
            .string();
    std::filesystem::create_directories(path);
    DataFolder::Set(path);
    Log::SetSink([](const LogEntry&) {});
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::string path;
};
// The folder is made on the first call and removed when the process exits. A benchmark that uses
// files calls this before its first save or load, because the constructor is what redirects the
// data folder.
Folder& TheFolder() {
  static Folder f;
  return f;
}

std::string JsonPath() { return TheFolder().path + "/GameData.json"; }

void BM_Save(benchmark::State& state) {
  TheFolder();
  GameData g = Game();
  for (auto _ : state) FileExtend::SaveData("GameData", g);
  // Read after the loop, when the file exists. Summary looks this counter up by the name "bytes",
  // as it does the one from BM_SaveJson.
  state.counters["bytes"] =
      static_cast<double>(std::filesystem::file_size(FileExtend::FileNameToPath("GameData.gd")));
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
  TheFolder();
  // Writes its own file outside the timing, so the benchmark also works when a filter leaves
  // BM_Save out.
  FileExtend::SaveData("GameData", Game());
  for (auto _ : state) {
    auto g = FileExtend::LoadData<GameData>("GameData");
    if (!g || g->stages.size() != kStages) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(g);
  }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

// The encoding alone, without the file system.
void BM_Encode(benchmark::State& state) {
  GameData g = Game();
  for (auto _ : state) benchmark::DoNotOptimize(CborRecordWriter::Write(g));
}
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond);

void BM_Decode(benchmark::State& state) {
  std::vector<uint8_t> bytes = CborRecordWriter::Write(Game());
  std::string error;
  for (auto _ : state) benchmark::DoNotOptimize(CborRecordReader::Read<GameData>(bytes, &error));
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);

// The same records as JSON text, written atomically and read back.
void BM_SaveJson(benchmark::State& state) {
  TheFolder();
  GameData g = Game();
  for (auto _ : state) {
    // The conversion to text is timed along with the write, to compare with BM_Save, where
    // SaveData also starts from the records.
    std::string text = RecordWriter::Write(g).ToJson();
    if (!AtomicFile::Write(JsonPath(), text)) state.SkipWithError("write failed");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(JsonPath()));
}
BENCHMARK(BM_SaveJson)->Unit(benchmark::kMillisecond);

void BM_LoadJson(benchmark::State& state) {
  TheFolder();
  AtomicFile::Write(JsonPath(), RecordWriter::Write(Game()).ToJson());
  for (auto _ : state) {
    auto text = AtomicFile::ReadText(JsonPath());
    std::string error;
    // Two steps are timed after the read: the text is parsed into a Value, then the records are
    // built from it.
    auto g = RecordReader::ReadShared<GameData>(Value::ParseJson(*text, &error), &error);
    if (!g || g->stages.size() != kStages) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(g);
  }
}
BENCHMARK(BM_LoadJson)->Unit(benchmark::kMillisecond);

// The game's path: the list of the catalog's records, the write, the logs;
// the read and the merge into the catalog by level number.
void BM_DataManagerSave(benchmark::State& state) {
  TheFolder();
  Scene scene;
  scene.MakeActive();
  auto* dm = scene.CreateGameObject("DataManager")->AddComponent<DataManager>();
  // The catalog goes in before Load, which merges the saved records into it.
  dm->StagesAsset(Catalog());
  dm->Load();
  for (auto _ : state) dm->Save();
}
BENCHMARK(BM_DataManagerSave)->Unit(benchmark::kMillisecond);

void BM_DataManagerLoad(benchmark::State& state) {
  TheFolder();
  FileExtend::SaveData("GameData", Game());
  Scene scene;
  scene.MakeActive();
  auto* dm = scene.CreateGameObject("DataManager")->AddComponent<DataManager>();
  auto catalog = Catalog();
  dm->StagesAsset(catalog);
  for (auto _ : state) {
    // Clears what the previous pass merged, so the check below tests this pass's load. The reset
    // runs inside the timed loop and is part of the reported figure.
    catalog->ResetData();
    dm->Load();
    if (dm->CurrentStage()->index != 599) state.SkipWithError("merge failed");
  }
}
BENCHMARK(BM_DataManagerLoad)->Unit(benchmark::kMillisecond);

// Prints the figures the targets name, from the medians of the repetitions.
class Summary : public benchmark::ConsoleReporter {
 public:
  // Prints the usual table first, then keeps the medians for Finalize. The single runs and the
  // other aggregates, such as the mean, are passed over.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& r : runs) {
      if (r.run_type != Run::RT_Aggregate || r.aggregate_name != "median") continue;
      std::string name = r.run_name.function_name;
      // The adjusted time is in the unit the benchmark was registered with. The targets compare it
      // as milliseconds, so a benchmark named in Finalize has to keep kMillisecond.
      medianMs[name] = r.GetAdjustedRealTime();
      auto b = r.counters.find("bytes");
      if (b != r.counters.end()) bytes[name] = b->second.value;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    // Gives 0 for a benchmark that did not run, for instance under a filter; the ratios below test
    // for 0 before they divide. With medians of 1.5 ms for BM_Save and 4.5 ms for BM_SaveJson, the
    // ratio prints as 3.00x.
    auto ms = [&](const char* n) { return medianMs.count(n) ? medianMs[n] : 0.0; };
    std::printf("\nsave file, %d stages: %.0f bytes (JSON text %.0f bytes, %.2fx)\n", kStages,
                bytes["BM_Save"], bytes["BM_SaveJson"],
                bytes["BM_Save"] > 0 ? bytes["BM_SaveJson"] / bytes["BM_Save"] : 0.0);
    std::printf("save median %.3f ms (target < 2 ms) %s; JSON %.3f ms, JSON/CBOR %.2fx\n",
                ms("BM_Save"), ms("BM_Save") < 2 ? "OK" : "MISSED", ms("BM_SaveJson"),
                ms("BM_Save") > 0 ? ms("BM_SaveJson") / ms("BM_Save") : 0.0);
    std::printf("load median %.3f ms (target < 3 ms) %s; JSON %.3f ms, JSON/CBOR %.2fx\n",
                ms("BM_Load"), ms("BM_Load") < 3 ? "OK" : "MISSED", ms("BM_LoadJson"),
                ms("BM_Load") > 0 ? ms("BM_LoadJson") / ms("BM_Load") : 0.0);
    std::printf("DataManager: Save %.3f ms, Load (read + merge) %.3f ms\n",
                ms("BM_DataManagerSave"), ms("BM_DataManagerLoad"));
    std::printf("encoding alone %.3f ms, decoding alone %.3f ms (the rest is the file system)\n",
                ms("BM_Encode"), ms("BM_Decode"));
  }
  // Both are keyed by the bare function name, such as BM_Save, without the suffix an aggregate has
  // in the table.
  std::map<std::string, double> medianMs, bytes;
};

}  // namespace
}  // namespace hs

// Runs with nine repetitions by default, since the library computes medians only for repeated runs
// and Summary depends on them.
int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  std::string reps = "--benchmark_repetitions=9";
  std::string only = "--benchmark_report_aggregates_only=true";
  // Both flags go in right after the program name, ahead of the caller's own arguments, so the
  // same flag given on the command line is parsed later and wins. The vector holds pointers into
  // the two strings, which therefore have to outlive Initialize.
  args.insert(args.begin() + 1, only.data());
  args.insert(args.begin() + 1, reps.data());
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  hs::Summary summary;
  benchmark::RunSpecifiedBenchmarks(&summary);
  benchmark::Shutdown();
  return 0;
}
