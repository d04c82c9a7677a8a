/*
 * Registers nothing: an empty hook for the composition root to call.
 */
#include "engine/assets/AssetComponents.h"
#include "engine/assets/ComponentRegistry.h"

namespace hs {

void RegisterAssetComponents(ComponentRegistry&) {}

}  // namespace hs
