// The NORMAL kind: a plain Level, whose piece's controls call RightOption and
// WrongOption. Level is also the base of every other kind.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/Button2D.h"
#include "game/level/Level.h"
#include "game/level/LevelCheck.h"
#include "game/level/LevelKind.h"
#include "game/level/StepVerb.h"

namespace hs {
namespace {

// Describes plain tap levels to the kind table and registers Level itself, together with the
// MainItem record its listTarget holds. Kinds built on Level, such as the magnifier, name it as
// their base and register only their own additions. CheckNormalLevel relies on the method names
// given here, since it looks for a button bound to RightOption by that text.
void RegisterNormalLevel(ComponentRegistry& r) {
  r.Record<MainItem>("MainItem")
      .Field("transform", &MainItem::transform)
      .Field("index", &MainItem::index)
      .Field("isHintChosen", &MainItem::isHintChosen)
      .Field("isFinish", &MainItem::isFinish);

  // The strings are the names that piece files and button bindings use, so renaming one means
  // changing the pieces too, and for RightOption also the check below.
  r.Add<Level>()
      .Field("timeAppearPopupWin", &Level::timeAppearPopupWin)
      .Field("multipleChoice", &Level::multipleChoice)
      .Field("tick", &Level::tick)
      .Field("showAnim", &Level::showAnim)
      .Field("hideAnim", &Level::hideAnim)
      .Field("showArt", &Level::showArt)
      .Field("hideArt", &Level::hideArt)
      .Field("hint", &Level::hint)
      .Field("listTarget", &Level::listTarget)
      .Field("collectionGroup", &Level::collectionGroup)
      .Field("index", &Level::index)
      .Field("isPopup", &Level::isPopup)
      .Field("isPlaying", &Level::isPlaying)
      .Field("checkPassCondition", &Level::checkPassCondition)
      .Field("levelType", &Level::levelType)
      .Field("duration2", &Level::duration2)
      .Method("RightOption", &Level::RightOption)
      .Method("WrongOption", &Level::WrongOption)
      .Method("DisplayResult", &Level::DisplayResult)
      .Method("CheckHintChosenAndFinish", &Level::CheckHintChosenAndFinish)
      .Method("CollectItem", &Level::CollectItem)
      .Method("SetPopup", &Level::SetPopup);
}

void CheckNormalLevel(const Level& level, LevelCheck& c) {
  // One matching binding on any Button2D is enough: a button bound to WrongOption and then
  // RightOption passes, while a piece with only WrongOption buttons is reported.
  bool right = false;
  for (GameObject* g : c.objects())
    if (auto* b = g->GetComponent<Button2D>())
      for (const auto& binding : b->action.bindings())
        right = right || binding.method == "RightOption";
  if (!right) c.Add("no control answers RightOption");
  c.ExpectHintArt(level);
}

}  // namespace

// The line kind names the same component but has a marks function. This one has none, so it takes
// the plain Level pieces that carry no LineRule.
LevelKind NormalLevelKind() {
  return {.name = "NORMAL",
          .type = LevelType::NORMAL,
          .component = Level::kTypeName,
          .registerComponents = &RegisterNormalLevel,
          .check = &CheckNormalLevel,
          .verbs = {&TapStep()}};
}

}  // namespace hs
