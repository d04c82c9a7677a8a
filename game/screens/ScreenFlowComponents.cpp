/*
 * Pairs string names with the fields and methods of the screen classes, so that scene data and
 * bindings can reach them without knowing the C++ types. The one function here also reads the
 * popup table of GameUIManager: during registration, to bring in the components a row names, and
 * later through a callback that tells GameCoreManager which events cover and uncover the level.
 * The game core receives only closures, so it needs no knowledge of the screens above it.
 */
#include "game/screens/ScreenFlowComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/level/GameCoreManager.h"
#include "game/screens/GameUIManager.h"
#include "game/screens/UIDailyReward.h"
#include "game/screens/UIListLevel.h"
#include "game/screens/UIListLevelMap.h"
#include "game/screens/UIPopupHint.h"
#include "game/screens/UIPopupLanguage.h"
#include "game/screens/UIPopupRate.h"
#include "game/screens/UIPopupVictory.h"
#include "game/screens/UISetting.h"
#include "game/screens/UISplash.h"
#include "game/ui/UIAnimation.h"

namespace hs {

// The quoted names are what scenes and bindings refer to. A C++ member can be renamed freely as
// long as its string stays, while a changed string breaks the link to existing data.
void RegisterScreenFlowComponents(ComponentRegistry& r) {
  r.Add<GameUIManager>()
      .Field("UIListLevel", &GameUIManager::UIListLevel)
      .Field("UISetting", &GameUIManager::UISetting)
      .Field("UIPopupRate", &GameUIManager::UIPopupRate)
      .Field("UIPopupInternet", &GameUIManager::UIPopupInternet)
      .Field("UIPopupLanguage", &GameUIManager::UIPopupLanguage)
      .Field("UIPopupVictory", &GameUIManager::UIPopupVictory)
      .Field("UIPopupHint", &GameUIManager::UIPopupHint)
      .Field("UIDailyReward", &GameUIManager::UIDailyReward)
      .Field("UISplash", &GameUIManager::UISplash)
      .Field("btnShowHideUI", &GameUIManager::btnShowHideUI);
  // A marker without fields or methods, so the type alone is registered.
  r.Add<UIDayReward>();
  // UICore is named as the base because the popup overrides its Show and Hide. The userData
  // pointer is left out on purpose of scene data: SetupDataDailyReward fills it at run time.
  r.Add<UIDailyReward>()
      .Base<UICore>()
      .Field("bg", &UIDailyReward::bg)
      .Field("panel", &UIDailyReward::panel)
      .Field("lstSprBgReward", &UIDailyReward::lstSprBgReward)
      .Field("lstButtonDayReward", &UIDailyReward::lstButtonDayReward)
      .Field("lstTickDayReward", &UIDailyReward::lstTickDayReward)
      .Field("lstAmountReward", &UIDailyReward::lstAmountReward)
      .Field("receiveRewardBtn", &UIDailyReward::receiveRewardBtn)
      .Field("receiveRewardByAdsBtn", &UIDailyReward::receiveRewardByAdsBtn)
      .Field("totalBrainTxt", &UIDailyReward::totalBrainTxt)
      .Field("clockTimerKey", &UIDailyReward::clockTimerKey)
      .MethodFn("ReceiveBrainPoint",
                [](UIDailyReward& d, const Value& v) {
                  // The bound number is turned into the enum by a plain cast. 2 asks for the claim
                  // paid by an ad, and ReceiveBrainPoint treats other numbers as a plain claim.
                  d.ReceiveBrainPoint(static_cast<ReceiveType>(v.AsInt(0)));
                })
      .Method("ShowHideDailyReward", &UIDailyReward::ShowHideDailyReward)
      .Method("Hide", &UIDailyReward::Hide);
  r.Add<UILevelMap>()
      .Field("img", &UILevelMap::img)
      .Field("text", &UILevelMap::text)
      .Field("btn", &UILevelMap::btn)
      .Field("current", &UILevelMap::current)
      .Field("done", &UILevelMap::done)
      .Field("sprLock", &UILevelMap::sprLock)
      .Method("GoToLevel", &UILevelMap::GoToLevel);
  r.Add<UIListLevelMap>()
      .Base<UICore>()
      .Field("content", &UIListLevelMap::content)
      .Field("sr", &UIListLevelMap::sr)
      .Field("btnDirection", &UIListLevelMap::btnDirection)
      .Field("btnSetting", &UIListLevelMap::btnSetting)
      .Field("btnDaily", &UIListLevelMap::btnDaily)
      .Field("mapTemplate", &UIListLevelMap::mapTemplate)
      .Field("direction", &UIListLevelMap::direction)
      .Field("top", &UIListLevelMap::top)
      .Field("bot", &UIListLevelMap::bot)
      .Field("numberMap", &UIListLevelMap::numberMap)
      .Method("Close", &UIListLevelMap::Close);
  r.Add<UILevel>()
      .Field("img", &UILevel::img)
      .Field("text", &UILevel::text)
      .Field("smallText", &UILevel::smallText)
      .Field("unlock", &UILevel::unlock)
      .Field("iconLock", &UILevel::iconLock)
      .Field("selected", &UILevel::selected)
      .Field("btn", &UILevel::btn)
      .Field("current", &UILevel::current)
      .Field("done", &UILevel::done)
      .Field("sprLock", &UILevel::sprLock)
      .Method("GoToLevel", &UILevel::GoToLevel);
  // Show is bound through a lambda that drops the bound value and calls it with no arguments,
  // since a plain member pointer would not carry default arguments along.
  r.Add<UIListLevel>()
      .Base<UICore>()
      .Field("content", &UIListLevel::content)
      .Field("sr", &UIListLevel::sr)
      .Field("btnBack", &UIListLevel::btnBack)
      .Field("btnSetting", &UIListLevel::btnSetting)
      .Field("mLoopGridView", &UIListLevel::mLoopGridView)
      .MethodFn("Show", [](UIListLevel& l, const Value&) { l.Show(); });
  // A popup row may bring the registration of its own components.
  for (const PopupRow& row : GameUIManager::Popups())
    if (row.components) r.Use(row.components);
  // The game core, below the flow, learns from the table which popups cover the level.
  GameCoreManager::SetCoverSource({[] {
                                     // The list is built anew on each call, so rows that joined
                                     // the table after registration are included.
                                     std::vector<std::pair<EventID, EventID>> covers;
                                     // The order within the pair matters: first the event that
                                     // covers the level, then the one that uncovers it. No row is
                                     // filtered out here.
                                     for (const PopupRow& row : GameUIManager::Popups())
                                       covers.emplace_back(row.coversLevel.up,
                                                           row.coversLevel.down);
                                     return covers;
                                   },
                                   [](const void* owner, std::function<void()> changed) {
                                     // The owner pointer is passed on untouched and the callback
                                     // is moved, so the popup table, not this closure, holds what
                                     // the core wants to be told.
                                     GameUIManager::OnPopupsChanged(owner, std::move(changed));
                                   }});
}

}  // namespace hs
