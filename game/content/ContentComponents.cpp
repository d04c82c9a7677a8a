#include "game/content/ContentComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/content/ScreenFlowStandIn.h"
#include "game/data/DataManager.h"
#include "game/level/LevelCreativeOne.h"
#include "game/screens/UIPopupHint.h"
#include "game/screens/UIPopupInternet.h"
#include "game/screens/UIPopupLanguage.h"
#include "game/screens/UIPopupRate.h"
#include "game/screens/UIPopupVictory.h"
#include "game/screens/UISetting.h"
#include "game/screens/UISplash.h"

namespace hs {

void RegisterContentComponents(ComponentRegistry& r) {
  r.Add<ScreenFlowStandIn>()
      .Field("splash", &ScreenFlowStandIn::splash)
      .Field("victory", &ScreenFlowStandIn::victory)
      .Field("hint", &ScreenFlowStandIn::hint)
      .Field("setting", &ScreenFlowStandIn::setting)
      .Field("language", &ScreenFlowStandIn::language)
      .Field("rate", &ScreenFlowStandIn::rate)
      .Field("internet", &ScreenFlowStandIn::internet)
      .Field("totalLoadTime", &ScreenFlowStandIn::totalLoadTime);
  // The game scene's save-data manager has no scene fields; the data module
  // does not register it itself.
  r.Add<DataManager>();
  // Adds to the type the level module registers (Add keeps what is there).
  r.Add<LevelCreativeOne>().Field("variant", &LevelCreativeOne::type);
}

}  // namespace hs
