// The engine's speed and memory goals, each printed beside its target:
//   cold start to the first drawn frame, paired with a bare SDL2 + SDL_ttf program
//   a level frame of the game on the software renderer at 1080 x 1920 and 540 x 960
//   the popups' frames (settings, its language list, the daily reward) against the
//   level's, and the allocations a popup's frame makes
//   the level map of 1,000 stages, scrolling, at 1080 x 1920
//   the 300-element UI canvas drawn offscreen at 1080 x 1920
//   peak RSS of the whole autoplay (headless and --render), and over longer runs
//   headless autoplay speed of the whole process (simulated s per real s)
//   destroying a piece of 200 / 2,000 / 20,000 objects (linear)
//   DataManager load at 1,000 / 3,000 / 10,000 stages (linear, <= 10 ms)
//   the main thread's share of a save during play
//   the stripped executable and the shared libraries loaded at start
// HS_BENCH_QUICK=1 skips the long runs (render autoplay of several rounds).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "bench/RunChild.h"
#include "bench/UiCanvas.h"
#include "engine/assets/AssetWorker.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/boot/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Reachability.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/services/HouseAdCore.h"
#include "engine/services/Services.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"
#include "game/GameComponents.h"
#include "game/core/EventDispatcher.h"
#include "game/core/EventID.h"
#include "game/data/DataManager.h"
#include "game/data/FileExtend.h"
#include "game/level/Level.h"
#include "game/screens/UIListLevelMap.h"
#include "game/ui/UICore.h"

// Every allocation of the process, SDL's and the C library's users' included,
// is counted while `gCounting` is on: the bench's own malloc stands in front of
// the C library's.
namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
void Count() {
  if (gCounting.load(std::memory_order_relaxed))
    gAllocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* malloc(size_t n) {
  Count();
  return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
  Count();
  return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
  Count();
  return __libc_realloc(p, n);
}
}

namespace {

using Steady = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Milliseconds from t until now, as a fraction, so frames well under a millisecond still give a
// usable figure.
double MsSince(Steady::time_point t) {
  return std::chrono::duration<double, std::milli>(Steady::now() - t).count();
}

// Takes a copy, so sorting leaves the caller's samples in order. An even count gives the upper of
// the two middle values: of 120 samples, the 61st smallest. An empty list gives 0, which
// LevelFrameMs also uses for failure.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// False when the variable is unset, empty or begins with 0; any other value turns the quick mode
// on.
bool Quick() {
  const char* q = std::getenv("HS_BENCH_QUICK");
  return q && *q && *q != '0';
}

// A scratch folder that goes away with the benchmark.
struct Scratch {
  // The process id in the name keeps two bench processes apart. Leftovers under the same name are
  // removed first, and a failure here throws, so no benchmark goes on without its folder.
  explicit Scratch(const std::string& what) {
    path = fs::temp_directory_path() / ("hs-bench-" + what + "-" + std::to_string(::getpid()));
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Scratch() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  // Returns an emptied subfolder, so that a run given it starts without the saves of the run
  // before. Calling it again with the same name deletes what the earlier call's user wrote there.
  std::string Fresh(const std::string& name) {
    fs::path p = path / name;
    std::error_code ec;
    fs::remove_all(p, ec);
    fs::create_directories(p);
    return p.string();
  }
  fs::path path;
};

std::string Content() { return HS_SOURCE_DIR "/content"; }

// The game the whole-process runs start: this build's, or HS_BENCH_GAME's (to
// pair the figures of two builds on one machine).
const char* GameBinary() {
  static const char* path = [] {
    const char* e = std::getenv("HS_BENCH_GAME");
    return e && *e ? e : HS_BINARY_PATH;
  }();
  return path;
}

// One line of the closing table.
struct Goal {
  std::string what, figure, target;
  bool met = false;
};
// Shared by all benchmarks, which append rows as they finish; main reads it at the end. Being a
// local static, it is built on first use.
std::vector<Goal>& Goals() {
  static std::vector<Goal> g;
  return g;
}
// The values are doubles, so the format may hold only floating-point conversions, at most three.
// Unused values are ignored, and text over 159 characters is cut. Longer figures are joined from
// two calls.
std::string Fmt(const char* f, double a, double b = 0, double c = 0) {
  char buf[160];
  std::snprintf(buf, sizeof buf, f, a, b, c);
  return buf;
}
void AddGoal(std::string what, std::string figure, std::string target, bool met) {
  Goals().push_back({std::move(what), std::move(figure), std::move(target), met});
}

// One-time setup for the benchmarks that run engine code in this process. It drops every log
// entry, registers the engine's and the game's components, and forces the network state to
// unreachable, so the result does not hang on the machine's connection.
void Quiet() {
  static bool done = [] {
    hs::Log::SetSink([](const hs::LogEntry&) {});
    hs::Resources::SetRoot(Content());
    hs::ComponentRegistry::Instance().Use(&hs::RegisterEngineComponents);
    hs::ComponentRegistry::Instance().Use(&hs::RegisterGameComponents);
    hs::Reachability::Force(hs::NetworkReachability::NotReachable);
    return true;
  }();
  (void)done;
}

// --- cold start -------------------------------------------------------------

void BM_ColdStart(benchmark::State& state) {
  Scratch scratch("coldstart");
  std::string content = Content();
  std::vector<double> game, bare;
  for (auto _ : state) {
    for (int i = 0; i < 15; ++i) {
      std::string data = scratch.Fresh("data");  // a first launch each time
      const char* g[] = {GameBinary(), "--headless",    "--render",   "--frames",   "1",
                         "--content",  content.c_str(), "--data-dir", data.c_str(), nullptr};
      const char* b[] = {HS_BARE_PATH, nullptr};
      auto t = Steady::now();
      if (!RunChild(g)) {
        state.SkipWithError("headscratch --headless --render --frames 1 failed");
        return;
      }
      game.push_back(MsSince(t));
      t = Steady::now();
      if (!RunChild(b)) {
        state.SkipWithError("the bare SDL2 + SDL_ttf program failed");
        return;
      }
      bare.push_back(MsSince(t));
    }
  }
  double g = Median(game), b = Median(bare);
  state.counters["game_ms"] = g;
  state.counters["bare_ms"] = b;
  AddGoal("cold start to the first drawn frame (median of 15)",
          Fmt("%.1f ms, bare %.1f ms, %.2fx", g, b, b > 0 ? g / b : 0), "<= 60 ms, <= 3.5x",
          g <= 60 && b > 0 && g / b <= 3.5);
}
BENCHMARK(BM_ColdStart)->Iterations(1)->Unit(benchmark::kMillisecond);

// --- the game's level frame --------------------------------------------------

// The game scene after the splash, with the first level on screen.
struct Game {
  // `popupsUp`: leave what opens over the level on a first start (the daily
  // reward and its dim) instead of closing it as a player would.
  // `beforeData` runs once the scene is made, before its save data loads.
  Game(int w, int h, bool popupsUp = false, const std::function<void()>& beforeData = {})
      : scratch("frame") {
    Quiet();
    hs::DataFolder::Set(scratch.Fresh("data"));
    hs::Screen::SetSize(w, h);
    scene = std::make_unique<hs::Scene>();
    hs::Input::Install(*scene);
    ok = hs::SceneLoader::Load("Game", *scene) != nullptr;
    if (ok && beforeData) beforeData();
    for (int i = 0; ok && i < 60 * 12; ++i) {
      Step();
      hs::AssetWorker().WaitIdle();
    }
    for (int guard = 0; ok && !popupsUp && guard < 8; ++guard) {
      hs::UICore* top = hs::UICore::Top(*scene);
      if (!top) break;
      top->OnBack();
      for (int i = 0; i < 60; ++i) Step();
    }
    ok = ok && scene->FindObjectOfType<hs::Level>() != nullptr;
  }
  ~Game() {
    // As the game ends: the ad networks' notification thread and the service
    // workers stop before the scene they post to goes (left running, they
    // wrote into freed memory and the bench died at exit now and then).
    hs::HouseAdCore::Get().notifier().Stop();
    hs::Services::Reset();
    scene.reset();
  }
  void Step() {
    scene->manualClock()->Advance(1.0 / 60.0);
    scene->Frame();
  }
  Scratch scratch;
  std::unique_ptr<hs::Scene> scene;
  bool ok = false;
};

// What is up over the level while its frames are timed.
enum class Over { Nothing, Settings, SettingsAndLanguage, DailyReward };

struct FrameFigures {
  double ms = 0;
  double allocations = 0;  // per rendered frame (median)
};

FrameFigures LevelFrame(benchmark::State& state, int w, int h, Over over = Over::Nothing) {
  std::string error;
  auto backend = hs::SdlRenderBackend::Offscreen(w, h, &error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return {};
  }
  Game game(w, h, over == Over::DailyReward);
  if (!game.ok) {
    state.SkipWithError("the game scene did not reach a level");
    return {};
  }
  auto open = [&](hs::EventID e) {
    hs::EventDispatcher::Instance()->PostEvent(e);
    for (int i = 0; i < 90; ++i) game.Step();  // its show animation done
  };
  if (over == Over::Settings || over == Over::SettingsAndLanguage) open(hs::EventID::ShowSetting);
  if (over == Over::SettingsAndLanguage) open(hs::EventID::ShowLanguage);
  if (over != Over::Nothing && !hs::UICore::Top(*game.scene)) {
    state.SkipWithError("the popup did not open");
    return {};
  }
  hs::SceneRenderer::Render(*game.scene, *backend);  // sprites and text made once
  std::vector<double> ms, allocations;
  for (auto _ : state) {
    game.Step();
    gAllocations = 0;
    gCounting = true;
    auto t = Steady::now();
    hs::SceneRenderer::Render(*game.scene, *backend);
    ms.push_back(MsSince(t));
    gCounting = false;
    allocations.push_back(static_cast<double>(gAllocations.load()));
  }
  return {Median(ms), Median(allocations)};
}

double LevelFrameMs(benchmark::State& state, int w, int h) { return LevelFrame(state, w, h).ms; }

double gLevelMs1080 = 0;

void BM_LevelFrame_1080x1920(benchmark::State& state) {
  FrameFigures f = LevelFrame(state, 1080, 1920);
  state.counters["median_ms"] = f.ms;
  state.counters["allocations"] = f.allocations;
  gLevelMs1080 = f.ms;
  if (f.ms > 0)
    AddGoal("a level frame, software renderer, 1080 x 1920", Fmt("%.2f ms", f.ms), "<= 8 ms",
            f.ms <= 8);
}
BENCHMARK(BM_LevelFrame_1080x1920)->Iterations(120)->Unit(benchmark::kMillisecond);

// The level under each popup a player opens over it: a popup's frame costs
// about what its panel costs, not the level again beneath a dim.
void BM_PopupFrame_1080x1920(benchmark::State& state) {
  const Over over = static_cast<Over>(state.range(0));
  const char* names[] = {"", "settings", "settings + language list", "daily reward"};
  FrameFigures f = LevelFrame(state, 1080, 1920, over);
  state.counters["median_ms"] = f.ms;
  state.counters["allocations"] = f.allocations;
  if (f.ms <= 0) return;
  double ratio = gLevelMs1080 > 0 ? f.ms / gLevelMs1080 : 0;
  AddGoal(std::string("the level under ") + names[static_cast<int>(over)] + ", 1080 x 1920",
          Fmt("%.2f ms, %.2fx the level frame", f.ms, ratio), "<= 8 ms, <= 1.5x",
          f.ms <= 8 && gLevelMs1080 > 0 && ratio <= 1.5);
  if (over == Over::DailyReward)
    AddGoal("allocations per rendered frame under the daily reward", Fmt("%.0f", f.allocations),
            "<= 30", f.allocations <= 30);
}
BENCHMARK(BM_PopupFrame_1080x1920)
    ->Arg(static_cast<int>(Over::Settings))
    ->Arg(static_cast<int>(Over::SettingsAndLanguage))
    ->Arg(static_cast<int>(Over::DailyReward))
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);

void BM_LevelFrame_540x960(benchmark::State& state) {
  double ms = LevelFrameMs(state, 540, 960);
  state.counters["median_ms"] = ms;
  if (ms > 0)
    AddGoal("a level frame, software renderer, 540 x 960", Fmt("%.2f ms", ms), "<= 4 ms", ms <= 4);
}
BENCHMARK(BM_LevelFrame_540x960)->Iterations(120)->Unit(benchmark::kMillisecond);

// The level map over a catalog of 60 or 1,000 stages (the shipped pieces over
// and over), the player nine tenths of the way, scrolled a screen up and down
// as a finger would: one scene frame (layout, scroll) and its drawing at
// 1080 x 1920. The two figures should be alike: the length costs nothing.
void BM_MapFrame_1080x1920(benchmark::State& state) {
  std::string error;
  auto backend = hs::SdlRenderBackend::Offscreen(1080, 1920, &error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  const int stages = static_cast<int>(state.range(0));
  Game game(1080, 1920, false, [stages] {
    hs::DataManager* d = hs::DataManager::InstanceIfAny();
    auto shipped = d ? hs::DataManager::LoadCatalog() : nullptr;
    if (!shipped || shipped->list.empty()) return;
    hs::StagesAsset::List list;
    for (int i = 0; i < stages; ++i) {
      auto s = std::make_shared<hs::StageData>(*shipped->list[i % shipped->list.size()]);
      s->index = i;
      s->level = i + 1;
      s->isUnlocked = i < stages * 9 / 10;
      list.push_back(s);
    }
    auto catalog = std::make_shared<hs::StagesAsset>(std::move(list));
    catalog->Current(catalog->list[stages * 9 / 10 - 1]);
    d->StagesAsset(catalog);
  });
  auto* map = game.ok ? game.scene->FindObjectOfType<hs::UIListLevelMap>(true) : nullptr;
  if (!map || static_cast<int>(map->uILevels.size()) != stages) {
    state.SkipWithError("the map did not take every stage");
    return;
  }
  hs::EventDispatcher::Instance()->PostEvent(hs::EventID::ShowListLevel);
  for (int i = 0; i < 60; ++i) game.Step();
  hs::RectTransform* content = map->content.get();
  hs::Vec2 home = content->anchoredPosition();
  hs::SceneRenderer::Render(*game.scene, *backend);
  std::vector<double> ms, stepMs;
  int frame = 0;
  for (auto _ : state) {
    // A screen's height up and back over two seconds.
    float phase = static_cast<float>(frame++ % 120) / 120.f;
    float dy = 1920.f * (phase < 0.5f ? phase * 2 : 2 - phase * 2);
    content->anchoredPosition({home.x, home.y + dy});
    auto t = Steady::now();
    game.Step();
    stepMs.push_back(MsSince(t));
    hs::SceneRenderer::Render(*game.scene, *backend);
    ms.push_back(MsSince(t));
  }
  double median = Median(ms);
  state.counters["step_ms"] = Median(stepMs);
  state.counters["draws"] = static_cast<double>(backend->stats().drawCalls);
  state.counters["quads"] = hs::UIRenderer::lastQuadCount();
  state.counters["median_ms"] = median;
  state.counters["buttons"] = static_cast<double>(map->uILevels.size());
  if (stages == 1000)
    AddGoal("the level map at 1,000 stages, scrolling, 1080 x 1920", Fmt("%.2f ms", median),
            "<= 8 ms", median <= 8);
  else
    AddGoal("the level map at " + std::to_string(stages) + " stages (for comparison)",
            Fmt("%.2f ms", median), "", true);
}
BENCHMARK(BM_MapFrame_1080x1920)
    ->Arg(60)
    ->Arg(1000)
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);

void BM_UiCanvasFrame_1080x1920(benchmark::State& state) {
  Quiet();
  hs::Screen::SetSize(1080, 1920);
  std::string error;
  auto backend = hs::SdlRenderBackend::Offscreen(1080, 1920, &error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  hs::Scene scene;
  int elements = hs::bench::BuildCanvas(scene);
  // Two frames before the first draw let the nested layout settle. The scene does not step again,
  // so the loop times the drawing of an unchanging canvas.
  for (int i = 0; i < 2; ++i) {
    scene.manualClock()->Advance(1.0 / 60.0);
    scene.Frame();
  }
  hs::SceneRenderer::Render(scene, *backend);
  std::vector<double> ms;
  for (auto _ : state) {
    auto t = Steady::now();
    hs::SceneRenderer::Render(scene, *backend);
    ms.push_back(MsSince(t));
  }
  double m = Median(ms);
  state.counters["median_ms"] = m;
  AddGoal("the " + std::to_string(elements) + "-element UI canvas offscreen, 1080 x 1920",
          Fmt("%.2f ms", m), "<= 8 ms", m <= 8);
}
BENCHMARK(BM_UiCanvasFrame_1080x1920)->Iterations(60)->Unit(benchmark::kMillisecond);

// --- whole autoplay runs -----------------------------------------------------

struct Autoplay {
  bool ok = false;      // the run ended with its summary line
  bool solved = false;  // and every level was solved
  double wallS = 0, simulatedS = 0;
  long rssKiB = 0;
  std::string unsolved;  // the summary's line of levels not solved
};

Autoplay RunAutoplay(Scratch& scratch, bool render, int rounds, bool watchPeak = true) {
  std::string data = scratch.Fresh("data"), out = (scratch.path / "out.txt").string();
  std::string err = (scratch.path / "err.txt").string();
  std::string content = Content(), r = std::to_string(rounds);
  std::vector<const char*> argv = {GameBinary(),    "--headless", "--autoplay",
                                   "--rounds",      r.c_str(),    "--content",
                                   content.c_str(), "--data-dir", data.c_str()};
  if (render) argv.push_back("--render");
  argv.push_back(nullptr);
  Autoplay a;
  auto t = Steady::now();
  ChildRun run = RunChildWith(argv.data(), out.c_str(), err.c_str(), {}, watchPeak);
  a.wallS = MsSince(t) / 1000;
  a.rssKiB = run.peakRssKiB;
  std::stringstream text;
  text << std::ifstream(out).rdbuf();
  std::smatch m;
  std::string all = text.str();
  static const std::regex kSummary(R"(([0-9.]+) simulated s in ([0-9.]+) real s)");
  if (std::regex_search(all, m, kSummary)) {
    // A run with levels left unsolved still measures its memory and time.
    a.simulatedS = std::stod(m[1].str());
    a.ok = true;
    a.solved = run.ok;
    static const std::regex kUnsolved(R"(could not solve ([^\n]*))");
    if (std::regex_search(all, m, kUnsolved)) a.unsolved = m[1].str();
  } else {
    // Say why: the run's last lines.
    std::string tail = all.size() > 600 ? all.substr(all.size() - 600) : all;
    std::fprintf(stderr, "autoplay (%d rounds%s) failed; its output ends:\n%s\n", rounds,
                 render ? ", --render" : "", tail.c_str());
    std::ifstream e(err);
    std::string line, last;
    while (std::getline(e, line))
      if (line.find("error") != std::string::npos) last = line;
    if (!last.empty()) std::fprintf(stderr, "last error: %s\n", last.c_str());
  }
  return a;
}

void BM_AutoplayHeadless(benchmark::State& state) {
  Scratch scratch("autoplay");
  // The speed is the median of several whole runs (a busy machine makes one
  // run slower or faster by a third); the slowest is printed beside it.
  constexpr int kSpeedRuns = 5;
  std::vector<double> speeds;
  Autoplay one, three, ten;
  for (auto _ : state) {
    for (int i = 0; i < kSpeedRuns; ++i) {
      one = RunAutoplay(scratch, false, 1, /*watchPeak=*/false);
      // Stops at the first run that leaves a level unsolved; one then stays unsolved and the check
      // after the loop reports the failure.
      if (!one.solved) break;
      speeds.push_back(one.simulatedS / one.wallS);
    }
    // Repeats the single round with the peak watched and replaces the last speed run. Its wall
    // time is not added to speeds, because the polling would distort it.
    if (one.solved) one = RunAutoplay(scratch, false, 1);  // its memory
    three = RunAutoplay(scratch, false, 3);
    ten = RunAutoplay(scratch, false, 10);
  }
  // The single round must solve everything, while the longer runs only need their summary. Passing
  // this check also means that speeds has entries, which the minimum below relies on.
  if (!one.solved || !three.ok || !ten.ok) {
    state.SkipWithError("headscratch --headless --autoplay failed");
    return;
  }
  for (const Autoplay* a : {&three, &ten})
    if (!a->solved)
      std::fprintf(stderr, "note: a longer autoplay left levels unsolved: %.200s\n",
                   a->unsolved.c_str());
  double speed = Median(speeds);
  double slowest = *std::min_element(speeds.begin(), speeds.end());
  state.counters["simulated_per_real_s"] = speed;
  AddGoal("headless autoplay, whole process (median of " + std::to_string(kSpeedRuns) + " runs)",
          Fmt("%.0fx real time (slowest ", speed) +
              Fmt("%.0fx; %.1f simulated s a run)", slowest, one.simulatedS),
          ">= 500x", speed >= 500);
  double mib = 1.0 / 1024;
  // Flat means that ten rounds peak at no more than 1.1 times one round: from 40 MiB, up to 44
  // MiB. The 48 MiB limit is applied to the ten-round run.
  AddGoal("peak RSS, headless autoplay (1 / 3 / 10 rounds)",
          Fmt("%.1f / %.1f / ", one.rssKiB * mib, three.rssKiB * mib) +
              Fmt("%.1f MiB", ten.rssKiB * mib),
          "<= 48 MiB, flat", ten.rssKiB * mib <= 48 && ten.rssKiB <= one.rssKiB * 1.1);
}
BENCHMARK(BM_AutoplayHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AutoplayRender(benchmark::State& state) {
  Scratch scratch("autoplay-render");
  Autoplay one, more;
  // Quick mode keeps only the single round. There is then no growth to compare, and flat keeps its
  // initial true.
  const int rounds = Quick() ? 1 : 3;
  for (auto _ : state) {
    one = RunAutoplay(scratch, true, 1);
    if (rounds > 1) more = RunAutoplay(scratch, true, rounds);
  }
  if (!one.ok || (rounds > 1 && !more.ok)) {
    state.SkipWithError("headscratch --headless --render --autoplay failed");
    return;
  }
  double mib = 1.0 / 1024;
  state.counters["wall_s"] = one.wallS;
  std::string figure = Fmt("%.1f MiB", one.rssKiB * mib);
  bool flat = true;
  if (rounds > 1) {
    figure = Fmt("%.1f / %.1f MiB", one.rssKiB * mib, more.rssKiB * mib);
    flat = more.rssKiB <= one.rssKiB * 1.1;
  }
  // The 64 MiB limit is checked on the one-round run; the longer run is judged by its growth
  // against it.
  AddGoal("peak RSS, autoplay with --render (1" + std::string(rounds > 1 ? " / 3" : "") +
              " rounds; one round " + Fmt("%.1f s", one.wallS) + ")",
          figure, "<= 64 MiB, flat", one.rssKiB * mib <= 64 && flat);
}
BENCHMARK(BM_AutoplayRender)->Iterations(1)->Unit(benchmark::kMillisecond);

// --- growth curves -----------------------------------------------------------

// Destroying a piece: `n` objects in groups of a parent and nine children.
double DestroyMs(int n) {
  hs::Scene scene;
  std::vector<double> ms;
  for (int rep = 0; rep < 5; ++rep) {
    hs::GameObject* root = scene.CreateGameObject("Piece");
    // The root already counts as one. For n = 200, 19 full groups bring made to 191, and the last
    // group stops after its parent and eight children, so the total is exactly n.
    for (int made = 1; made < n;) {
      hs::GameObject* g = scene.CreateGameObject("G", root->transform());
      ++made;
      for (int c = 0; c < 9 && made < n; ++c, ++made) scene.CreateGameObject("C", g->transform());
    }
    // One untimed frame, so that work left over from creating the objects is not charged to
    // destroying them.
    scene.manualClock()->Advance(1.0 / 60.0);
    scene.Frame();
    // The clock covers the Destroy call and the whole frame after it, so removal work put off
    // until that frame is counted as well.
    auto t = Steady::now();
    hs::Destroy(root);
    scene.manualClock()->Advance(1.0 / 60.0);
    scene.Frame();
    ms.push_back(MsSince(t));
  }
  return *std::min_element(ms.begin(), ms.end());  // the least disturbed run
}

void BM_DestroyPiece(benchmark::State& state) {
  double a = 0, b = 0, c = 0;
  for (auto _ : state) {
    a = DestroyMs(200);
    b = DestroyMs(2000);
    c = DestroyMs(20000);
  }
  state.counters["ms_200"] = a;
  state.counters["ms_2000"] = b;
  state.counters["ms_20000"] = c;
  // Compares 20,000 with 2,000 objects. Linear cost gives about 10 and quadratic about 100, so a
  // bound of 15 leaves room for noise and still tells them apart. The 200-object figure is only
  // printed.
  double growth = b > 0 ? c / b : 0;
  AddGoal("destroying a piece of 200 / 2,000 / 20,000 objects",
          Fmt("%.3f / %.3f / ", a, b) + Fmt("%.2f ms (x%.1f for x10)", c, growth),
          "linear (about x10)", growth < 15);
}
BENCHMARK(BM_DestroyPiece)->Iterations(1)->Unit(benchmark::kMillisecond);

// Makes n stages with a repeatable mix of progress: the first six tenths unlocked, the last of
// those selected. For n = 1000 that is stages 0 to 599 with 599 selected. Wins run from 1 to 3 on
// unlocked stages, and fails from 0 to 4 on all.
std::shared_ptr<hs::StagesAsset> Catalog(int n) {
  auto a = std::make_shared<hs::StagesAsset>();
  a->AddLevel(n);
  a->UpdateIndex();
  for (int i = 0; i < n; ++i) {
    auto& s = *a->list[static_cast<size_t>(i)];
    s.isUnlocked = i < n * 6 / 10;
    s.isSelected = i == n * 6 / 10 - 1;
    s.winCount = s.isUnlocked ? 1 + i % 3 : 0;
    s.failCount = i % 5;
  }
  return a;
}

// Median of seven loads of a save file with n stages, or -1 when a load does not end on the stage
// that was saved as selected.
double DataManagerLoadMs(int n) {
  Scratch scratch("dm-load");
  hs::DataFolder::Set(scratch.Fresh("data"));
  hs::GameData saved;
  saved.user->brainPoint(100);
  saved.stages = Catalog(n)->list;
  hs::FileExtend::SaveData("GameData", saved);
  // Waits for the queued save to be written, so that the loads below find the file.
  hs::FileExtend::FlushSaves();
  hs::Scene scene;
  scene.MakeActive();
  auto* dm = scene.CreateGameObject("DataManager")->AddComponent<hs::DataManager>();
  auto catalog = Catalog(n);
  dm->StagesAsset(catalog);
  std::vector<double> ms;
  for (int rep = 0; rep < 7; ++rep) {
    // Done before the clock starts, so that each load has to bring the progress back from the
    // file.
    catalog->ResetData();
    auto t = Steady::now();
    dm->Load();
    ms.push_back(MsSince(t));
    // The saved selection is the proof that the data was merged: for n = 1000 the current stage
    // must be 599.
    if (!dm->CurrentStage() || dm->CurrentStage()->index != n * 6 / 10 - 1) return -1;
  }
  return Median(ms);
}

void BM_DataManagerLoad(benchmark::State& state) {
  Quiet();
  double a = 0, b = 0, c = 0;
  for (auto _ : state) {
    a = DataManagerLoadMs(1000);
    b = DataManagerLoadMs(3000);
    c = DataManagerLoadMs(10000);
  }
  if (a < 0 || b < 0 || c < 0) {
    state.SkipWithError("the saved stages were not merged");
    return;
  }
  // Compares 10,000 with 1,000 stages, so linear cost is about 10. The 10 ms limit applies to the
  // largest catalogue.
  double growth = a > 0 ? c / a : 0;
  AddGoal("DataManager load at 1,000 / 3,000 / 10,000 stages",
          Fmt("%.2f / %.2f / ", a, b) + Fmt("%.2f ms (x%.1f for x10)", c, growth),
          "linear, <= 10 ms", c <= 10 && growth < 15);
}
BENCHMARK(BM_DataManagerLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

// --- a save during play ------------------------------------------------------

void BM_SaveInFrame(benchmark::State& state) {
  Quiet();
  Scratch scratch("save");
  hs::DataFolder::Set(scratch.Fresh("data"));
  hs::Scene scene;
  scene.MakeActive();
  auto* dm = scene.CreateGameObject("DataManager")->AddComponent<hs::DataManager>();
  dm->StagesAsset(Catalog(1000));
  dm->Load();
  std::vector<double> inFrame, durable;
  for (auto _ : state) {
    // One start time serves both figures, so durable includes the time spent in Save and can't be
    // below inFrame.
    auto t = Steady::now();
    dm->Save();
    inFrame.push_back(MsSince(t));
    // Also leaves no write pending, so the next Save does not overlap this one.
    hs::FileExtend::FlushSaves();
    durable.push_back(MsSince(t));
  }
  double f = Median(inFrame), d = Median(durable);
  state.counters["in_frame_ms"] = f;
  state.counters["durable_ms"] = d;
  AddGoal("a save during play (1,000 stages): main thread / until on disk",
          Fmt("%.3f ms / %.3f ms", f, d), "no write in the frame (main thread <= 1 ms)", f <= 1);
}
BENCHMARK(BM_SaveInFrame)->Iterations(30)->Unit(benchmark::kMillisecond);

// --- the executable ----------------------------------------------------------

void BM_Executable(benchmark::State& state) {
  Scratch scratch("exe");
  std::string stripped = (scratch.path / "headscratch").string();
  std::string libs = (scratch.path / "ld.txt").string();
  std::string data = scratch.Fresh("data"), content = Content();
  bool ok = true;
  long count = 0;
  for (auto _ : state) {
    const char* strip[] = {"strip", "-o", stripped.c_str(), GameBinary(), nullptr};
    ok = RunChild(strip);
    // The dynamic loader names every object it starts (dependencies and
    // dlopen alike) on "calling init:" lines.
    const char* g[] = {GameBinary(), "--headless",    "--render",   "--frames",   "1",
                       "--content",  content.c_str(), "--data-dir", data.c_str(), nullptr};
    ok = ok && RunChildWith(g, nullptr, libs.c_str(), {"LD_DEBUG=files"}).ok;
  }
  std::ifstream in(libs);
  std::string line;
  while (std::getline(in, line)) count += line.find("calling init:") != std::string::npos;
  const char* bare[] = {HS_BARE_PATH, nullptr};
  RunChildWith(bare, nullptr, libs.c_str(), {"LD_DEBUG=files"});
  std::ifstream in2(libs);
  long bareCount = 0;
  while (std::getline(in2, line)) bareCount += line.find("calling init:") != std::string::npos;
  if (!ok) {
    state.SkipWithError("strip or the game failed");
    return;
  }
  double mb = static_cast<double>(fs::file_size(stripped)) / 1e6;
  state.counters["stripped_MB"] = mb;
  state.counters["libraries"] = static_cast<double>(count);
  AddGoal("stripped executable", Fmt("%.2f MB", mb), "<= 2.5 MB", mb <= 2.5);
  AddGoal(
      "shared libraries loaded at start",
      Fmt("%.0f (bare program: %.0f)", static_cast<double>(count), static_cast<double>(bareCount)),
      "<= 75", count <= 75);
}
BENCHMARK(BM_Executable)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// Has its own main so that the goal table can follow the library's report. Benchmarks that were
// filtered out or skipped with an error add no row, and a missed goal shows only in the table: the
// exit status is still 0.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\n%-66s %-44s %s\n", "goal", "figure", "target");
  for (const Goal& g : Goals())
    std::printf("%-66s %-44s %s  %s\n", g.what.c_str(), g.figure.c_str(), g.target.c_str(),
                g.met ? "OK" : "MISSED");
  return 0;
}
