// A 300-element canvas: ten panels, each a column of a title and rows (an image and a
// label), with buttons. Per frame: the layout pass, one UI raycast and the UI
// drawn into the null backend (counter us_per_frame, target under 200 us);
// and one frame of it drawn offscreen by the SDL software renderer at
// 1080 x 1920 (counter ms_per_frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/UiCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace hs;
using Clock = std::chrono::steady_clock;
using bench::BuildCanvas;

void Step(Scene& scene) {
  scene.manualClock()->Advance(1.0 / 60.0);
  scene.Frame();
}

void BM_Ui_LayoutRaycastRender(benchmark::State& state) {
  Screen::SetSize(1080, 1920);
  Scene scene;
  int elements = BuildCanvas(scene);
  Step(scene);
  Step(scene);
  NullRenderBackend backend(1080, 1920);
  Canvas* canvas = scene.FindObjectOfType<Canvas>();
  UIRenderer::Draw(backend);  // text textures are made once
  GameObject* hit = nullptr;
  const auto start = Clock::now();
  for (auto _ : state) {
    canvas->UpdateCanvas();
    hit = EventSystem::Raycast({300, 700});
    backend.BeginFrame({0, 0, 0, 1});
    UIRenderer::Draw(backend);
    backend.EndFrame();
    benchmark::DoNotOptimize(hit);
  }
  const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  state.counters["us_per_frame"] = us / static_cast<double>(state.iterations());
  state.counters["elements"] = elements;
  state.counters["quads"] = UIRenderer::lastQuadCount();
  state.counters["hit"] = hit ? 1 : 0;
}
BENCHMARK(BM_Ui_LayoutRaycastRender)->Unit(benchmark::kMicrosecond);

void BM_Ui_OffscreenFrame(benchmark::State& state) {
  Screen::SetSize(1080, 1920);
  std::string error;
  auto backend = SdlRenderBackend::Offscreen(1080, 1920, &error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  Scene scene;
  BuildCanvas(scene);
  Step(scene);
  Step(scene);
  SceneRenderer::Render(scene, *backend);
  const auto start = Clock::now();
  for (auto _ : state) SceneRenderer::Render(scene, *backend);
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  state.counters["ms_per_frame"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Ui_OffscreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
