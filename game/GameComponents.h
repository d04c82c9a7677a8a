#pragma once

namespace hs {

class ComponentRegistry;

// Registers every game component with the scene-file registry. Call it once
// at start-up through ComponentRegistry::Instance().Use(&RegisterGameComponents)
// (the app does; so do test fixtures that load game content). Each game module
// adds one call here.
void RegisterGameComponents(ComponentRegistry& r);

}  // namespace hs
