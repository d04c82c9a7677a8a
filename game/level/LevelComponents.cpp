#include "game/level/LevelComponents.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Action.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scratch/ScratchSurface.h"
#include "engine/ui/Image.h"
#include "game/level/AnimalMoving.h"
#include "game/level/Button2D.h"
#include "game/level/DragDrop.h"
#include "game/level/EffectManager.h"
#include "game/level/Evidence.h"
#include "game/level/GameCoreManager.h"
#include "game/level/Level.h"
#include "game/level/LevelCreativeOne.h"
#include "game/level/LevelDrag.h"
#include "game/level/LevelErase.h"
#include "game/level/LevelFind.h"
#include "game/level/LevelMagnifier.h"
#include "game/level/LevelManager.h"
#include "game/level/LineRule.h"
#include "game/level/Reactions.h"
#include "game/level/ShapeDetect.h"

namespace hs {

void RegisterLevelComponents(ComponentRegistry& r) {
  r.Record<MainItem>("MainItem")
      .Field("transform", &MainItem::transform)
      .Field("index", &MainItem::index)
      .Field("isHintChosen", &MainItem::isHintChosen)
      .Field("isFinish", &MainItem::isFinish);
  r.Record<WinLoseAnim>("WinLoseAnim")
      .Field("anim", &WinLoseAnim::anim)
      .Field("animName", &WinLoseAnim::animName)
      .Field("isShow", &WinLoseAnim::isShow)
      .Field("delay", &WinLoseAnim::delay);
  r.Record<DragInterationInfo>("DragInterationInfo")
      .Field("anims", &DragInterationInfo::anims)
      .Field("target", &DragInterationInfo::target);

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

  r.Add<LevelCreativeOne>()
      .Base<Level>()
      .Field("optionCount", &LevelCreativeOne::optionCount)
      .Field("optionAnimMain", &LevelCreativeOne::optionAnimMain)
      .Field("optionAnimSub", &LevelCreativeOne::optionAnimSub)
      .Field("optionAnimLose", &LevelCreativeOne::optionAnimLose)
      .Field("optionAnimWin", &LevelCreativeOne::optionAnimWin)
      // "type" names the component in a piece file, so the variant goes by "variant".
      .Field("variant", &LevelCreativeOne::type)
      .Field("step", &LevelCreativeOne::step)
      .Field("isDisplay", &LevelCreativeOne::isDisplay)
      .Field("randomLose", &LevelCreativeOne::randomLose)
      .Field("timeScale", &LevelCreativeOne::timeScale)
      .Method("ChoseOption", &LevelCreativeOne::ChoseOption)
      .Method("ChoseOptionDefault", &LevelCreativeOne::ChoseOptionDefault);

  r.Add<LevelDrag>()
      .Base<Level>()
      .Field("mainDrag", &LevelDrag::mainDrag)
      .Field("subDrags", &LevelDrag::subDrags)
      .Field("InteractionInfo", &LevelDrag::InteractionInfo)
      .Field("distance", &LevelDrag::distance)
      .Field("isNear", &LevelDrag::isNear)
      .Field("restrictDirection", &LevelDrag::restrictDirection)
      .Field("mouseUpDrag", &LevelDrag::mouseUpDrag)
      .Field("isChangePosition", &LevelDrag::isChangePosition)
      .Field("targetChange", &LevelDrag::targetChange)
      .Field("interval", &LevelDrag::interval)
      .Field("currentInterval", &LevelDrag::currentInterval)
      .Field("isAnimPlaying", &LevelDrag::isAnimPlaying)
      .Method("CheckDrag", &LevelDrag::CheckDrag);

  r.Add<LevelErase>()
      .Base<Level>()
      .Field("mainEraseList", &LevelErase::mainEraseList)
      .Field("subEraseList", &LevelErase::subEraseList)
      .Field("eraser", &LevelErase::eraser)
      .Field("displayErase", &LevelErase::displayErase)
      .Field("percentpass", &LevelErase::percentpass)
      .Field("virtualKeyPosition", &LevelErase::virtualKeyPosition)
      .Field("interpolationFramesCount", &LevelErase::interpolationFramesCount)
      .Field("elapsedFrames", &LevelErase::elapsedFrames)
      .Field("DefaultZ", &LevelErase::DefaultZ);

  r.Add<LevelFind>()
      .Base<Level>()
      .Field("listMainEvidence", &LevelFind::listMainEvidence)
      .Field("listSubEvidence", &LevelFind::listSubEvidence)
      .Field("listFindEvidence", &LevelFind::listFindEvidence);

  r.Add<LevelMagnifier>()
      .Base<Level>()
      .Field("glass", &LevelMagnifier::glass)
      .Field("magnifier", &LevelMagnifier::magnifier)
      .Field("targetLayer", &LevelMagnifier::targetLayer)
      .Field("interval", &LevelMagnifier::interval)
      .Field("currentInterval", &LevelMagnifier::currentInterval)
      .Field("magnifierScaleUp", &LevelMagnifier::magnifierScaleUp)
      .Field("magnifierScale", &LevelMagnifier::magnifierScale);

  r.Add<LineRule>()
      .Field("requireHint", &LineRule::requireHint)
      .Field("forbidWall", &LineRule::forbidWall)
      .Field("minLength", &LineRule::minLength)
      .Field("start", &LineRule::start)
      .Field("end", &LineRule::end)
      .Field("nearRadius", &LineRule::nearRadius)
      .Field("runner", &LineRule::runner)
      .Field("runTime", &LineRule::runTime);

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

  r.Add<Evidence>()
      .Field("bgFade", &Evidence::bgFade)
      .Field("isShow", &Evidence::isShow)
      .Field("timeAnim", &Evidence::timeAnim)
      .Field("isDone", &Evidence::isDone)
      .Field("isAnimating", &Evidence::isAnimating)
      .Field("isPlaying", &Evidence::isPlaying)
      .Field("timeDisable", &Evidence::timeDisable)
      .Field("tempDisable", &Evidence::tempDisable)
      .Method("TouchEvidence", &Evidence::TouchEvidence)
      .Method("Show", &Evidence::Show)
      .Method("Hide", &Evidence::Hide);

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

  r.Add<EffectManager>()
      .Field("efxWin", &EffectManager::efxWin)
      .MethodFn("SpawnEfxWin", [](EffectManager&, const Value&) { EffectManager::SpawnEfxWin(); });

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

  r.Add<ShapeDetect>()
      .Field("lineTemplate", &ShapeDetect::lineTemplate)
      .Field("pencil", &ShapeDetect::pencil)
      .Field("DefaultZ", &ShapeDetect::DefaultZ)
      .Field("canDraw", &ShapeDetect::canDraw)
      .Field("interpolationFramesCount", &ShapeDetect::interpolationFramesCount);
}

}  // namespace hs
