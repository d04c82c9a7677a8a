// The piece loader: any text either builds a whole template or is refused
// with errors that each name the file; a template that builds can be copied
// into a scene and run.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneLoader.h"
#include "engine/boot/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    hs::Log::SetSink([](const hs::LogEntry&) {});
    hs::ComponentRegistry::Instance().Use(&hs::RegisterEngineComponents);
    return true;
  }();
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);
  hs::SceneLoader::Errors errors;
  auto piece = hs::SceneLoader::BuildText(text, "piece.json", &errors);
  if (!piece) {
    if (errors.empty()) std::abort();
    for (const auto& e : errors)
      if (e.rfind("piece.json: ", 0) != 0) std::abort();
    return 0;
  }
  if (!errors.empty() || !piece->root()) std::abort();

  hs::Scene scene;
  hs::GameObject* a = piece->Instantiate(nullptr, &scene);
  hs::GameObject* b = piece->Instantiate(nullptr, &scene);
  if (!a || !b || a->name() != piece->root()->name()) std::abort();
  for (int i = 0; i < 3; ++i) {
    scene.manualClock()->Advance(1.0 / 60);
    scene.Frame();
  }
  hs::Destroy(a);
  scene.manualClock()->Advance(1.0 / 60);
  scene.Frame();
  return 0;
}
