// Content costs: parsing and copying a 200-object piece (target under 5 ms),
// one headless frame of it (under 100 us), one offscreen frame of it at
// 1080 x 1920 on the SDL software renderer, and the wall time of
// `headscratch --headless --frames 1 --scene Showcase` from process start to
// exit (under 300 ms), measured by spawning the binary.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/RunChild.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/boot/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderBackend.h"

namespace {

// 200 objects: 20 groups of a sprite with a collider and 8 children, one in
// four groups animated by a skeleton whose tracks move its children.
std::string Piece200() {
  std::string s = R"({"name": "Bench", "children": [)";
  // Starts at 1 because the root counts. The groups add 20 * 9 = 180, which makes 181, and the
  // closing loop adds the last 19 as P181 to P199.
  int objects = 1;
  for (int g = 0; g < 20; ++g) {
    if (g) s += ",";
    float x = -2.0f + 0.2f * static_cast<float>(g), y = 4.0f - 0.4f * static_cast<float>(g);
    s += R"({"name": "G)" + std::to_string(g) + R"(", "position": [)" + std::to_string(x) + ", " +
         std::to_string(y) + R"(], "components": [
      {"type": "SpriteRenderer", "sprite": "shape:roundrect", "size": [1.5, 0.35], "order": )" +
         std::to_string(g) + R"(},
      {"type": "BoxCollider2D", "size": [1.5, 0.35]})";
    // True for g = 0, 4, 8, 12 and 16. The track paths are child names, so they must match the C0,
    // C1 and C2 written below for the same group.
    if (g % 4 == 0)
      s += R"(, {"type": "SkeletonAnimation", "animation": "idle", "clips": {"idle": {"duration": 1,
        "tracks": [{"path": "C0", "rotation": [[0, 0], [0.5, 30], [1, 0]]},
                   {"path": "C1", "position": [[0, 0, 0], [1, 0.2, 0.1]]},
                   {"path": "C2", "alpha": [[0, 1], [1, 0.5]]}]}}})";
    // Closes the group's component list, which stays open until here so that the skeleton can be
    // appended to it.
    s += R"(], "children": [)";
    ++objects;
    for (int c = 0; c < 8; ++c) {
      if (c) s += ",";
      // Cycles through three kinds of sprite, so the eight children hold three emoji, three
      // circles and two rectangles.
      const char* src = c % 3 == 0 ? "emoji:🍎" : (c % 3 == 1 ? "shape:circle" : "shape:rect");
      s += R"({"name": "C)" + std::to_string(c) + R"(", "position": [)" +
           std::to_string(0.15f * static_cast<float>(c)) + R"(, 0], "components": [
        {"type": "SpriteRenderer", "sprite": ")" +
           src + R"(", "size": 0.3, "order": )" + std::to_string(g * 10 + c) + R"(},
        {"type": "CircleCollider2D", "radius": 0.15}]})";
      ++objects;
    }
    s += "]}";
  }
  // Fill up to 200 with plain objects.
  for (; objects < 200; ++objects) s += R"(, {"name": "P)" + std::to_string(objects) + R"("})";
  // Closes the root's child list and the root. The plain objects before it each begin with a
  // comma, which is valid only because at least one group was written first.
  s += "]}";
  return s;
}

// Builds the text on the first call and returns the same string afterwards, so later iterations of
// a timed loop pay for parsing and not for putting the text together.
const std::string& PieceText() {
  static const std::string text = Piece200();
  return text;
}

// Runs its setup once per process, through the initialiser of a static, however many benchmarks
// call it. It has to come before a piece is built, because it sets the content root and registers
// the component types that the JSON names. Errors still reach standard error; lower levels are
// dropped.
void Quiet() {
  static bool done = [] {
    hs::Log::SetSink([](const hs::LogEntry& e) {
      if (e.level == hs::LogLevel::Error) std::fprintf(stderr, "%s\n", e.message.c_str());
    });
    hs::Resources::SetRoot(HS_SOURCE_DIR "/content");
    hs::ComponentRegistry::Instance().Use(&hs::RegisterEngineComponents);
    return true;
  }();
  (void)done;
}

// Moves the scene's manual clock by a sixtieth of a second before the frame, so simulated time
// does not depend on how fast the machine runs.
void Step(hs::Scene& scene) {
  scene.manualClock()->Advance(1.0 / 60.0);
  scene.Frame();
}

// Times parsing plus instantiating. A null piece and a null instance both end up as a null g, so
// one check covers both failures.
void BM_ParseAndInstantiate200(benchmark::State& state) {
  Quiet();
  hs::Scene scene;
  size_t objects = 0;
  for (auto _ : state) {
    auto piece = hs::SceneLoader::BuildText(PieceText(), "Bench.json");
    hs::GameObject* g = piece ? piece->Instantiate(nullptr, &scene) : nullptr;
    if (!g) {
      state.SkipWithError("the bench piece did not load");
      return;
    }
    // Read while the piece is still in the scene; after the clean-up below it would no longer
    // count these objects.
    objects = scene.objectCount();
    // Removing the piece and running the frame after it are kept off the clock. Without them the
    // pieces would pile up in the one scene that all iterations share.
    state.PauseTiming();
    hs::Destroy(g);
    Step(scene);
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_ParseAndInstantiate200)->Unit(benchmark::kMillisecond);

void BM_HeadlessFrame200(benchmark::State& state) {
  Quiet();
  hs::Scene scene;
  auto piece = hs::SceneLoader::BuildText(PieceText(), "Bench.json");
  if (!piece || !piece->Instantiate(nullptr, &scene)) {
    state.SkipWithError("the bench piece did not load");
    return;
  }
  // Two untimed frames take the first-frame work out of the measurement.
  Step(scene);
  Step(scene);
  for (auto _ : state) Step(scene);
}
BENCHMARK(BM_HeadlessFrame200)->Unit(benchmark::kMicrosecond);

void BM_OffscreenFrame200_1080x1920(benchmark::State& state) {
  Quiet();
  std::string err;
  auto backend = hs::SdlRenderBackend::Offscreen(1080, 1920, &err);
  if (!backend) {
    state.SkipWithError(("no offscreen renderer: " + err).c_str());
    return;
  }
  hs::Scene scene;
  auto piece = hs::SceneLoader::BuildText(PieceText(), "Bench.json");
  if (!piece || !piece->Instantiate(nullptr, &scene)) {
    state.SkipWithError("the bench piece did not load");
    return;
  }
  Step(scene);
  hs::SceneRenderer::Render(scene, *backend);  // sprites made once, as in the game
  // Both the scene's frame and the drawing are timed here, unlike the headless benchmark above,
  // which has only the frame.
  for (auto _ : state) {
    Step(scene);
    hs::SceneRenderer::Render(scene, *backend);
  }
}
BENCHMARK(BM_OffscreenFrame200_1080x1920)->Unit(benchmark::kMillisecond);

// Process start to exit of one headless frame of the showcase.
void BM_StartupHeadlessShowcase(benchmark::State& state) {
  std::string data =
      (std::filesystem::temp_directory_path() / ("hs-bench-startup-" + std::to_string(::getpid())))
          .string();
  std::filesystem::create_directories(data);
  std::string content = HS_SOURCE_DIR "/content";
  // The array holds pointers into content and data, so both strings must outlive the loop. The
  // null at the end is how the spawn call finds the end of the list.
  const char* argv[] = {HS_BINARY_PATH, "--headless", "--frames",  "1",
                        "--scene",      "Showcase",   "--content", content.c_str(),
                        "--data-dir",   data.c_str(), nullptr};
  double worst = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    if (!RunChild(argv)) {
      state.SkipWithError("headscratch --headless --frames 1 --scene Showcase failed");
      break;
    }
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Manual timing expects seconds, hence the division. The interval covers spawning the process
    // and waiting for its exit.
    state.SetIterationTime(ms / 1000.0);
    if (ms > worst) worst = ms;
  }
  state.counters["worst_ms"] = worst;
  // The error code overload keeps a failed clean-up from throwing out of the benchmark.
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
}
// Ten launches share one data folder, so only the first starts with it empty.
BENCHMARK(BM_StartupHeadlessShowcase)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
