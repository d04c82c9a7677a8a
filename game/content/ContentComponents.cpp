#include "game/content/ContentComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/TextMesh.h"
#include "game/content/QuestionLabel.h"
#include "game/content/SplashStandIn.h"
#include "game/content/VictoryStandIn.h"
#include "game/data/DataManager.h"
#include "game/level/LevelCreativeOne.h"

namespace hs {

void RegisterContentComponents(ComponentRegistry& r) {
  r.Add<QuestionLabel>().Field("textMesh", &QuestionLabel::textMesh);
  r.Add<SplashStandIn>().Field("delay", &SplashStandIn::delay);
  r.Add<VictoryStandIn>()
      .Field("panel", &VictoryStandIn::panel)
      .Field("winText", &VictoryStandIn::winText)
      .Method("Continue", &VictoryStandIn::Continue);
  // The game scene's save-data manager has no scene fields; the data module
  // does not register it itself.
  r.Add<DataManager>();
  // Adds to the type the level module registers (Add keeps what is there).
  r.Add<LevelCreativeOne>().Field("variant", &LevelCreativeOne::type);
}

}  // namespace hs
