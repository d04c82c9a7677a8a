/*
 * Ties string names to the C++ members of the level components. Each Add opens one component's
 * entry and the chained calls attach members to it; the shared components come first and
 * LevelKinds adds those of the single kinds last. The string is separate from the member's C++
 * name, so renaming a member leaves the bound name as it was, while changing the string changes
 * what data must say.
 */
#include "game/level/LevelComponents.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Action.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/level/AnimalMoving.h"
#include "game/level/Button2D.h"
#include "game/level/DragDrop.h"
#include "game/level/EffectManager.h"
#include "game/level/GameCoreManager.h"
#include "game/level/LevelKind.h"
#include "game/level/LevelManager.h"
#include "game/level/Reactions.h"
#include "game/level/TutorialHand.h"

namespace hs {
void RegisterLevelComponents(ComponentRegistry& r) {
  r.Add<DropReaction>()
      .Field("target", &DropReaction::target)
      .Field("distance", &DropReaction::distance)
      .Field("action", &DropReaction::action);
  r.Add<ScratchReaction>()
      .Field("share", &ScratchReaction::share)
      .Field("action", &ScratchReaction::action);
  r.Add<TutorialHand>().Field("hand", &TutorialHand::hand).Field("step", &TutorialHand::step);

  r.Add<DragDrop>()
      .Field("isDragging", &DragDrop::isDragging)
      .Field("isPlaying", &DragDrop::isPlaying)
      .Field("alreadyPlaySound", &DragDrop::alreadyPlaySound)
      .Field("autoBack", &DragDrop::autoBack)
      .Method("BackToOriginPos", &DragDrop::BackToOriginPos);

  r.Add<Button2D>()
      .Field("action", &Button2D::action)
      .Field("squash", &Button2D::squash)
      .Method("Press", &Button2D::Press);

  r.Add<AnimalMoving>()
      .Field("animIdle", &AnimalMoving::animIdle)
      .Field("animWalk", &AnimalMoving::animWalk)
      .Field("idleDuration", &AnimalMoving::idleDuration)
      .Field("animalState", &AnimalMoving::animalState)
      .Field("currentTime", &AnimalMoving::currentTime);

  // SpawnEfxWin is called on the class and not on an object, so a small function adapts it and
  // ignores both the component and the argument.
  r.Add<EffectManager>()
      .Field("efxWin", &EffectManager::efxWin)
      .MethodFn("SpawnEfxWin", [](EffectManager&, const Value&) { EffectManager::SpawnEfxWin(); });

  // currentLevel, useHint, isWin and passPending have no entry here and stay run-time state.
  // popupShow has one, and its default of 1 already counts the splash.
  r.Add<GameCoreManager>()
      .Field("maskCollider", &GameCoreManager::maskCollider)
      .Field("popupShow", &GameCoreManager::popupShow)
      .Method("PopupShow", &GameCoreManager::PopupShow)
      .Method("PopupHide", &GameCoreManager::PopupHide);

  r.Add<LevelManager>()
      .Field("levelTransform", &LevelManager::levelTransform)
      .Field("mask", &LevelManager::mask)
      .Field("maskImage", &LevelManager::maskImage)
      .Field("WrongEffect", &LevelManager::WrongEffect)
      .Field("listMaskSpr", &LevelManager::listMaskSpr);

  // Each kind's own components and piece fields (game/level/*Kind.cpp).
  LevelKinds::Shipped().RegisterComponents(r);
}

}  // namespace hs
