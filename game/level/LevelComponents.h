#pragma once

namespace hs {

class ComponentRegistry;

// Registers the level components, their piece fields and bindable methods: the
// ones the kinds share, the scratch surface, and each kind's own (LevelKinds,
// game/level/*Kind.cpp). Run it through ComponentRegistry::Instance().Use(...).
void RegisterLevelComponents(ComponentRegistry& r);

}  // namespace hs
