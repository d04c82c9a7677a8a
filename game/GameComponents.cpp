#include "game/GameComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/audio/AudioComponents.h"
#include "game/core/CoreComponents.h"
#include "game/ui/UiComponents.h"

namespace hs {

void RegisterGameComponents(ComponentRegistry& r) {
  r.Use(&RegisterCoreComponents);
  r.Use(&RegisterGameAudioComponents);
  r.Use(&RegisterGameUiComponents);
}

}  // namespace hs
