#pragma once

namespace hs {

class ComponentRegistry;

// The components of engine/assets that scene and piece files name (none yet). The engine's
// composition root (engine/boot/EngineComponents.h) calls it with the others.
void RegisterAssetComponents(ComponentRegistry& r);

}  // namespace hs
