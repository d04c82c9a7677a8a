#pragma once

namespace hs {

class ComponentRegistry;

// Registers the components the shipped content needs that no other module
// provides yet (the data manager and its scene fields),
// and the "variant" alias of LevelCreativeOne's presentation variant: its own
// name, "type", is the key that names a component's type in scene files, so a
// file cannot set it.
// Run it through ComponentRegistry::Instance().Use(...).
void RegisterContentComponents(ComponentRegistry& r);

}  // namespace hs
