#include "game/content/ContentComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/TextMesh.h"
#include "game/content/QuestionLabel.h"
#include "game/content/SplashStandIn.h"
#include "game/content/VictoryStandIn.h"
#include "game/content/WrongShake.h"
#include "game/data/DataManager.h"
#include "game/level/LevelCreativeOne.h"

namespace hs {

void RegisterContentComponents(ComponentRegistry& r) {
  r.Add<QuestionLabel>().Field("textMesh", &QuestionLabel::textMesh);
  r.Add<SplashStandIn>().Field("delay", &SplashStandIn::delay);
  r.Add<VictoryStandIn>()
      .Field("panel", &VictoryStandIn::panel)
      .Field("winText", &VictoryStandIn::winText)
      .Field("card", &VictoryStandIn::card)
      .Field("delay", &VictoryStandIn::delay)
      .Field("slideTime", &VictoryStandIn::slideTime)
      .Field("endCard", &VictoryStandIn::endCard)
      .Field("endText", &VictoryStandIn::endText)
      .Method("Continue", &VictoryStandIn::Continue);
  r.Add<WrongShake>()
      .Field("target", &WrongShake::target)
      .Field("mark", &WrongShake::mark)
      .Field("shakeTime", &WrongShake::shakeTime)
      .Field("strength", &WrongShake::strength)
      .Field("markTime", &WrongShake::markTime);
  // The game scene's save-data manager has no scene fields; the data module
  // does not register it itself.
  r.Add<DataManager>();
  // Adds to the type the level module registers (Add keeps what is there).
  r.Add<LevelCreativeOne>().Field("variant", &LevelCreativeOne::type);
}

}  // namespace hs
