#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"

namespace hs {

void RegisterPhysicsComponents(ComponentRegistry&) {}

}  // namespace hs
