#pragma once

namespace hs {

class ComponentRegistry;

// The analytics, attribution and reminder components of the game scene.
void RegisterServiceComponents(ComponentRegistry& r);

}  // namespace hs
