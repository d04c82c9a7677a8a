/*
 * Gathers the component registrations of the game's modules behind one function, handing the
 * registry a function pointer for each module in turn. The calls to those functions are left to
 * the registry, so this code needs no knowledge of the component types themselves.
 */
#include "game/GameComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ads/AdsComponents.h"
#include "game/audio/AudioComponents.h"
#include "game/content/ContentComponents.h"
#include "game/core/CoreComponents.h"
#include "game/level/LevelComponents.h"
#include "game/screens/ScreenComponents.h"
#include "game/screens/ScreenFlowComponents.h"
#include "game/services/ServicesComponents.h"
#include "game/ui/UiComponents.h"

namespace hs {

void RegisterGameComponents(ComponentRegistry& r) {
  r.Use(&RegisterCoreComponents);
  r.Use(&RegisterGameAudioComponents);
  r.Use(&RegisterGameUiComponents);
  r.Use(&RegisterLevelComponents);
  r.Use(&RegisterScreenComponents);
  r.Use(&RegisterContentComponents);
  r.Use(&RegisterAdsComponents);
  r.Use(&RegisterScreenFlowComponents);
  r.Use(&RegisterServiceComponents);
}

}  // namespace hs
