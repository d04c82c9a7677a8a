// The OPTION kind: LevelCreativeOne, pick among animated options.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/level/LevelCreativeOne.h"
#include "game/level/LevelKind.h"

namespace hs {
namespace {

void RegisterOptionLevel(ComponentRegistry& r) {
  r.Record<WinLoseAnim>("WinLoseAnim")
      .Field("anim", &WinLoseAnim::anim)
      .Field("animName", &WinLoseAnim::animName)
      .Field("isShow", &WinLoseAnim::isShow)
      .Field("delay", &WinLoseAnim::delay);

  r.Add<LevelCreativeOne>()
      .Base<Level>()
      .Field("optionCount", &LevelCreativeOne::optionCount)
      .Field("optionAnimMain", &LevelCreativeOne::optionAnimMain)
      .Field("optionAnimSub", &LevelCreativeOne::optionAnimSub)
      .Field("optionAnimLose", &LevelCreativeOne::optionAnimLose)
      .Field("optionAnimWin", &LevelCreativeOne::optionAnimWin)
      // "type" names the component in a piece file, so the variant goes by "variant".
      .Field("variant", &LevelCreativeOne::type)
      .Field("winningOption", &LevelCreativeOne::winningOption)
      .Field("step", &LevelCreativeOne::step)
      .Field("isDisplay", &LevelCreativeOne::isDisplay)
      .Field("randomLose", &LevelCreativeOne::randomLose)
      .Field("timeScale", &LevelCreativeOne::timeScale)
      .Method("ChoseOption", &LevelCreativeOne::ChoseOption)
      .Method("ChoseOptionDefault", &LevelCreativeOne::ChoseOptionDefault);
}

}  // namespace

LevelKind OptionLevelKind() {
  return {"OPTION", LevelType::OPTION, LevelCreativeOne::kTypeName, nullptr, &RegisterOptionLevel};
}

}  // namespace hs
