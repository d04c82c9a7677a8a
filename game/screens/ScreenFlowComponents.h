#pragma once

namespace hs {

class ComponentRegistry;

// The screen flow, the daily reward and the level map and list.
// Run it through ComponentRegistry::Instance().Use(...).
void RegisterScreenFlowComponents(ComponentRegistry& r);

}  // namespace hs
