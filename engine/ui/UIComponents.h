#pragma once

namespace hs {

class ComponentRegistry;

// The components of engine/ui that scene and piece files name. The engine's
// composition root (engine/boot/EngineComponents.h) calls it with the others.
void RegisterUiComponents(ComponentRegistry& r);

}  // namespace hs
