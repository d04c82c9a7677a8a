#pragma once

namespace hs {

class ComponentRegistry;

// The components of engine/render that scene and piece files name. The engine's
// composition root (engine/boot/EngineComponents.h) calls it with the others.
void RegisterRenderComponents(ComponentRegistry& r);

}  // namespace hs
