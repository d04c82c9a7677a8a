#pragma once

namespace hs {

class ComponentRegistry;

// Registers the level components, their piece fields and bindable methods, and
// the scratch surface. Run it through ComponentRegistry::Instance().Use(...).
void RegisterLevelComponents(ComponentRegistry& r);

}  // namespace hs
