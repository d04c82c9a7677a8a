#include "game/content/ContentComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/content/WrongShake.h"
#include "game/data/DataManager.h"
#include "game/data/GameConfig.h"
#include "game/level/LevelCreativeOne.h"

namespace hs {

void RegisterContentComponents(ComponentRegistry& r) {
  // The tunables and the sheet number are scene data of the game scene's
  // data manager (the remote configuration overwrites some tunables later).
  r.Record<GameConfig>("GameConfig")
      .Field("timePlayToShowAds", &GameConfig::timePlayToShowAds)
      .Field("isShowRate", &GameConfig::isShowRate)
      .Field("levelPlayToShowAds", &GameConfig::levelPlayToShowAds)
      .Field("showRateLevel", &GameConfig::showRateLevel)
      .Field("brainPointAds", &GameConfig::brainPointAds)
      .Field("brainPointHint", &GameConfig::brainPointHint)
      .Field("levelStartCheck", &GameConfig::levelStartCheck)
      .Field("levelCountdown", &GameConfig::levelCountdown)
      .Field("isShowAOA", &GameConfig::isShowAOA)
      .Field("isUseBrainPoint", &GameConfig::isUseBrainPoint);
  r.Add<DataManager>()
      .Custom("gameConfig",
              [](DataManager& d, const Value& v, const FieldContext& ctx) {
                hs::GameConfig c = d.GameConfig();
                if (!ReadField(v, c, ctx)) return false;
                d.GameConfig(c);
                return true;
              })
      .Custom("sheetIndex", [](DataManager& d, const Value& v, const FieldContext& ctx) {
        int32_t i = d.sheetIndex();
        if (!ReadField(v, i, ctx)) return false;
        d.sheetIndex(i);
        return true;
      });
  r.Add<WrongShake>()
      .Field("target", &WrongShake::target)
      .Field("mark", &WrongShake::mark)
      .Field("shakeTime", &WrongShake::shakeTime)
      .Field("strength", &WrongShake::strength)
      .Field("markTime", &WrongShake::markTime);
  // Adds to the type the level module registers (Add keeps what is there).
  r.Add<LevelCreativeOne>().Field("variant", &LevelCreativeOne::type);
}

}  // namespace hs
