/*
 * Gives a registry the registration function of each engine module, so callers need this one
 * function instead of eight module headers.
 */
#include "engine/boot/EngineComponents.h"

#include "engine/anim/AnimComponents.h"
#include "engine/assets/AssetComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/scratch/ScratchComponents.h"
#include "engine/ui/UIComponents.h"

namespace hs {

// One line per engine module that has components.
void RegisterEngineComponents(ComponentRegistry& r) {
  // Passed by address, not called here; a new module needs its header included above and a line
  // here.
  r.Use(&RegisterAssetComponents);
  r.Use(&RegisterPhysicsComponents);
  r.Use(&RegisterAudioComponents);
  r.Use(&RegisterRenderComponents);
  r.Use(&RegisterAnimComponents);
  r.Use(&RegisterUiComponents);
  r.Use(&RegisterScratchComponents);
}

}  // namespace hs
