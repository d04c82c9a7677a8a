#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"

namespace hs {

void RegisterAssetComponents(ComponentRegistry&) {}

}  // namespace hs
