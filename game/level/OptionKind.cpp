// The OPTION kind: LevelCreativeOne, pick among animated options.
#include <set>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"
#include "game/level/Button2D.h"
#include "game/level/LevelCheck.h"
#include "game/level/LevelCreativeOne.h"
#include "game/level/LevelKind.h"
#include "game/level/StepVerb.h"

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

void CheckOptionLevel(const Level& level, LevelCheck& c) {
  const auto& option = static_cast<const LevelCreativeOne&>(level);
  if (option.optionCount < 2)
    c.Add("optionCount " + std::to_string(option.optionCount) + " (at least 2)");
  for (int n = 1; n <= option.optionCount; ++n) {
    c.ExpectClip(option.optionAnimMain.get(), std::to_string(n), "optionAnimMain");
    c.ExpectClip(option.optionAnimSub.get(), std::to_string(n), "optionAnimSub");
  }
  for (const auto* list : {&option.optionAnimWin, &option.optionAnimLose})
    for (const WinLoseAnim& w : *list) {
      if (!w.anim) c.Add("a win/lose entry without anim");
      if (w.isShow) c.ExpectClip(w.anim.get(), w.animName, "optionAnimWin/Lose");
    }
  if (option.type == 2) c.ExpectClip(option.optionAnimMain.get(), "idle", "variant 2");
  for (GameObject* g : c.objects())
    if (auto* b = g->GetComponent<Button2D>())
      for (const auto& binding : b->action.bindings())
        if (binding.method == "ChoseOption" &&
            !(binding.arg.AsInt() >= 1 && binding.arg.AsInt() <= option.optionCount))
          c.Add(LevelCheck::Quoted(g) + " picks option " + std::to_string(binding.arg.AsInt()), g);
  // A named winner: the solution picks it, no wrong step does.
  if (option.winningOption != 0) {
    if (option.winningOption < 1 || option.winningOption > option.optionCount)
      c.Add("winningOption " + std::to_string(option.winningOption) + " is not an option");
    GameObject& root = c.root();
    auto picks = [&root](const Value& steps) {
      std::set<int> out;
      for (size_t i = 0; steps.IsArray() && i < steps.size(); ++i)
        if (const Value* tap = steps[i].Find("tap"); tap && tap->IsString())
          if (Transform* t = root.transform()->Find(tap->AsString()))
            if (auto* b = t->GetComponent<Button2D>())
              for (const auto& binding : b->action.bindings())
                if (binding.method == "ChoseOption")
                  out.insert(static_cast<int>(binding.arg.AsInt()));
      return out;
    };
    if (!picks(c.solution()).count(option.winningOption))
      c.Add("the solution does not pick the winning option " +
            std::to_string(option.winningOption));
    if (picks(c.wrong()).count(option.winningOption))
      c.Add("a wrong step picks the winning option " + std::to_string(option.winningOption));
  }
  c.ExpectHintArt(level);
}

}  // namespace

LevelKind OptionLevelKind() {
  return {.name = "OPTION",
          .type = LevelType::OPTION,
          .component = LevelCreativeOne::kTypeName,
          .registerComponents = &RegisterOptionLevel,
          .check = &CheckOptionLevel,
          .verbs = {&TapStep()}};
}

}  // namespace hs
