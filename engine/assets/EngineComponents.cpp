#include "engine/assets/EngineComponents.h"

#include "engine/assets/ComponentRegistry.h"

namespace hs {

// One line per engine module (declared in EngineComponents.h).
void RegisterEngineComponents(ComponentRegistry& r) {
  r.Use(&RegisterAssetComponents);
  r.Use(&RegisterPhysicsComponents);
  r.Use(&RegisterAudioComponents);
  r.Use(&RegisterRenderComponents);
  r.Use(&RegisterAnimComponents);
  r.Use(&RegisterUiComponents);
}

}  // namespace hs
