// Moving on to the next level: InitLevel until the new piece is announced
// (InitLevelInfo), with the next piece preloaded (target: in the same frame,
// under 1 ms) and without a preload (the piece read, parsed and built; the
// wall time in ms is printed). The piece is a level of 60 objects: sprites,
// colliders, tap controls and two skeletons.
// Then the headless autoplay over all shipped content, as simulated seconds of
// play per real second (target: at least 200).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "bench/RunChild.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/AssetWorker.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/boot/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/AtomicFile.h"
#include "engine/tween/Tweens.h"
#include "game/core/CoreComponents.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/level/Level.h"
#include "game/level/LevelComponents.h"
#include "game/level/LevelManager.h"

namespace {
using hs::EventID;

std::string Piece(const std::string& name) {
  std::string s = R"({"name": ")" + name + R"(",
    "components": [{"type": "Level", "timeAppearPopupWin": 0.5, "tick": "Tick",
                    "showAnim": ["Answer"], "hideAnim": ["Question"]}],
    "children": [{"name": "Tick", "active": false,
                  "components": [{"type": "SpriteRenderer", "sprite": "shape:circle"}]})";
  for (const char* anim : {"Answer", "Question"}) {
    s += R"(, {"name": ")" + std::string(anim) + R"(", "components": [{"type": "SkeletonAnimation",
        "animation": "idle", "clips": {"idle": {"duration": 1, "tracks": [
          {"path": "Arm", "rotation": [[0, 0], [0.5, 30], [1, 0]]}]},
          "2": {"duration": 1.5, "tracks": []}, "3": {"duration": 2, "tracks": []}}}],
        "children": [{"name": "Arm", "components": [
          {"type": "SpriteRenderer", "sprite": "shape:rect", "size": 0.5}]}]})";
  }
  for (int i = 0; i < 54; ++i) {
    float x = -2.5f + 0.5f * static_cast<float>(i % 10),
          y = -3.f + 0.8f * static_cast<float>(i / 10);
    s += R"(, {"name": "Prop)" + std::to_string(i) + R"(", "position": [)" + std::to_string(x) +
         ", " + std::to_string(y) + R"(], "components": [
        {"type": "SpriteRenderer", "sprite": ")" +
         (i % 2 ? "shape:circle" : "shape:roundrect") + R"(", "size": 0.4, "order": )" +
         std::to_string(i) + R"(},
        {"type": "BoxCollider2D", "size": [0.4, 0.4]},
        {"type": "Button2D", "action": [{"target": "/", "method": )" +
         (i == 7 ? "\"RightOption\"" : "\"WrongOption\"") + "}]}]}";
  }
  return s + "]}";
}

// A game scene with the bus, the data manager over `stages` stages whose pieces
// alternate between two files, and the level manager.
struct Game {
  explicit Game(int stages) {
    hs::Log::SetSink([](const hs::LogEntry&) {});
    dir = std::filesystem::temp_directory_path() / ("hs-bench-levels-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "content" / "Level");
    std::filesystem::create_directories(dir / "data");
    for (const char* n : {"Level_A", "Level_B"})
      std::ofstream(dir / "content" / "Level" / (std::string(n) + ".json")) << Piece(n);
    hs::Resources::SetRoot((dir / "content").string());
    hs::DataFolder::Set((dir / "data").string());
    auto& r = hs::ComponentRegistry::Instance();
    r.Use(&hs::RegisterEngineComponents);
    r.Use(&hs::RegisterCoreComponents);
    r.Use(&hs::RegisterLevelComponents);
    hs::DataManager::ClearOnDataLoaded();

    scene = std::make_unique<hs::Scene>();
    hs::GameObject* root = scene->CreateGameObject("LevelRoot");
    hs::GameObject* m = scene->CreateGameObject("LevelManager");
    m->SetActive(false);
    manager = m->AddComponent<hs::LevelManager>();
    manager->levelTransform = root->transform();
    m->SetActive(true);
    hs::EventDispatcher::Instance()->RegisterListener(
        EventID::InitLevelInfo,
        hs::EventHandler(this, "bench", [this](const hs::EventPayload&) { ++announced; }));

    hs::StagesAsset::List list;
    for (int i = 0; i < stages; ++i) {
      auto s = std::make_shared<hs::StageData>();
      s->index = i;
      s->level = i + 1;
      s->name = i % 2 ? "Level_B" : "Level_A";
      s->id = "S" + std::to_string(i);
      s->isUnlocked = i == 0;
      list.push_back(s);
    }
    hs::GameObject* d = scene->CreateGameObject("DataManager");
    data = d->AddComponent<hs::DataManager>();
    data->StagesAsset(std::make_shared<hs::StagesAsset>(list));
    Frame();  // loads the save data: the first InitLevel
    WaitForLevel();
  }
  ~Game() {
    scene.reset();
    hs::AssetStore::ReleaseAll();
    hs::Log::SetSink({});
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void Frame(float seconds = 1.f / 60.f) {
    scene->manualClock()->Advance(seconds);
    scene->Frame();
  }
  void WaitForLevel() {
    int before = announced;
    while (announced == before) {
      hs::AssetWorker().WaitIdle();
      Frame();
    }
  }
  // A second on: the next stage's piece is fetched and ready.
  void Preload() {
    for (int i = 0; i < 600 && !manager->nextLevel; ++i) {
      Frame();
      hs::AssetWorker().WaitIdle();
    }
    Frame();
  }
  // What a win does: the following stage becomes current.
  void Advance() {
    auto cur = data->CurrentStage();
    auto next = data->StagesAsset()->GetNext(cur->index);
    if (!next) next = data->StagesAsset()->StageStatus(0);
    next->isUnlocked = true;
    data->CurrentStage(next);
  }

  std::filesystem::path dir;
  std::unique_ptr<hs::Scene> scene;
  hs::LevelManager* manager = nullptr;
  hs::DataManager* data = nullptr;
  int announced = 0;
};

void BM_InitLevelPreloaded(benchmark::State& state) {
  Game game(2000);
  long sameFrame = 0, n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.Preload();
    game.Advance();
    int before = game.announced;
    state.ResumeTiming();
    hs::EventDispatcher::Instance()->PostEvent(EventID::InitLevel);
    state.PauseTiming();
    sameFrame += game.announced > before;
    ++n;
    game.Frame();  // the old instance goes at the end of the frame
    state.ResumeTiming();
  }
  state.counters["announced_in_same_frame"] =
      benchmark::Counter(static_cast<double>(sameFrame) / static_cast<double>(n));
}
BENCHMARK(BM_InitLevelPreloaded)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_InitLevelLoaded(benchmark::State& state) {
  Game game(2000);
  double totalMs = 0;
  long n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    hs::tween::Kill(game.manager);  // no preload: every level is loaded
    game.Advance();
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    hs::EventDispatcher::Instance()->PostEvent(EventID::InitLevel);
    game.WaitForLevel();  // read and parsed on the asset worker, built on a later frame
    totalMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++n;
  }
  state.counters["ms_per_level"] = benchmark::Counter(totalMs / static_cast<double>(n));
  std::printf("InitLevel without a preload: %.3f ms to InitLevelInfo (mean of %ld)\n",
              totalMs / static_cast<double>(n), n);
}
BENCHMARK(BM_InitLevelLoaded)->Unit(benchmark::kMillisecond)->Iterations(100);

// The game binary plays every stage; its summary line carries the simulated and
// real seconds.
void BM_AutoplayAllContent(benchmark::State& state) {
  auto dir =
      std::filesystem::temp_directory_path() / ("hs-bench-autoplay-" + std::to_string(getpid()));
  std::string data = (dir / "data").string(), out = (dir / "out.txt").string();
  std::string content = HS_SOURCE_DIR "/content";
  double ratio = 0, simulated = 0;
  for (auto _ : state) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);  // a fresh save: every stage from the first
    std::filesystem::create_directories(data);
    const char* argv[] = {HS_BINARY_PATH,  "--headless", "--autoplay", "--content",
                          content.c_str(), "--data-dir", data.c_str(), nullptr};
    if (!RunChild(argv, out.c_str())) {
      state.SkipWithError("headscratch --headless --autoplay failed");
      break;
    }
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    std::smatch m;
    std::string all = text.str();
    static const std::regex kSummary(R"(([0-9.]+) simulated s in ([0-9.]+) real s)");
    if (!std::regex_search(all, m, kSummary) || std::stod(m[2].str()) <= 0) {
      state.SkipWithError("no autoplay summary line");
      break;
    }
    simulated = std::stod(m[1].str());
    ratio = simulated / std::stod(m[2].str());
  }
  state.counters["simulated_s"] = simulated;
  state.counters["simulated_per_real_s"] = ratio;
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_AutoplayAllContent)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
