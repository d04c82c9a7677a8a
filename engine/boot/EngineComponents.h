#pragma once

namespace hs {

class ComponentRegistry;

// The engine's composition root: the one place that knows every module. Each
// module registers its own components (RegisterRenderComponents in
// engine/render/RenderComponents.h and so on); this runs them all.
// Whatever loads scene or piece files calls it once before the
// first load, through ComponentRegistry::Instance().Use(&RegisterEngineComponents):
// the game (app/main.cpp, on the desktop and the page), the tests' main
// (tests/support), the benchmarks and the tools. The game's own components
// follow with RegisterGameComponents.
void RegisterEngineComponents(ComponentRegistry& r);

}  // namespace hs
