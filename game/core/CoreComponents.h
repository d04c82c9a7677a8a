#pragma once

namespace hs {

class ComponentRegistry;

// Registers the core components (bus, timers, main-thread queue, pool and the
// small helpers) for scene and piece files. Run through
// ComponentRegistry::Instance().Use(&RegisterCoreComponents).
void RegisterCoreComponents(ComponentRegistry& r);

}  // namespace hs
