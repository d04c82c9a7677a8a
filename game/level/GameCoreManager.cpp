#include "game/level/GameCoreManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/level/Level.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AttributionHelper.h"
#include "game/services/Feature_LEVEL_STATUS.h"
#include "game/services/Feature_SESSION_END.h"
#include "game/services/Feature_SESSION_START.h"

namespace hs {
namespace {
constexpr EventID kPopupShows[] = {EventID::ShowListLevel, EventID::ShowSetting,
                                   EventID::ShowDailyReward};
constexpr EventID kPopupHides[] = {EventID::HideListLevel, EventID::HideSetting,
                                   EventID::HideDailyReward, EventID::SplashHide};

// The screen a show or hide event is about: one bit each, the splash's on the
// hide side only (it is open from the start).
uint32_t ScreenBit(EventID id) {
  switch (id) {
    case EventID::ShowListLevel:
    case EventID::HideListLevel:
      return 1u << 0;
    case EventID::ShowSetting:
    case EventID::HideSetting:
      return 1u << 1;
    case EventID::ShowDailyReward:
    case EventID::HideDailyReward:
      return 1u << 2;
    case EventID::SplashHide:
      return GameCoreManager::kSplashScreen;
    default:
      return 0;
  }
}
}  // namespace

void GameCoreManager::OnEnable() {
  EventDispatcher* bus = EventDispatcher::Instance();
  if (!bus) return;
  bus->RegisterListener(EventID::InitLevel, EventHandler(this, &GameCoreManager::InitLevelHandler));
  bus->RegisterListener(EventID::InitLevelInfo,
                        EventHandler(this, &GameCoreManager::InitLevelInfoHandler));
  bus->RegisterListener(EventID::OnCheckLevelPass,
                        EventHandler(this, &GameCoreManager::OnCheckLevelPassHandler));
  bus->RegisterListener(EventID::ShowHint, EventHandler(this, &GameCoreManager::ShowHintHandler));
  for (EventID id : kPopupShows) bus->RegisterListener(id, ScreenHandler(id, true));
  for (EventID id : kPopupHides) bus->RegisterListener(id, ScreenHandler(id, false));
}

void GameCoreManager::OnDisable() {
  EventDispatcher* bus = EventDispatcher::InstanceIfAny();
  if (!bus) return;
  bus->RemoveListener(EventID::InitLevel, EventHandler(this, &GameCoreManager::InitLevelHandler));
  bus->RemoveListener(EventID::InitLevelInfo,
                      EventHandler(this, &GameCoreManager::InitLevelInfoHandler));
  bus->RemoveListener(EventID::OnCheckLevelPass,
                      EventHandler(this, &GameCoreManager::OnCheckLevelPassHandler));
  bus->RemoveListener(EventID::ShowHint, EventHandler(this, &GameCoreManager::ShowHintHandler));
  for (EventID id : kPopupShows) bus->RemoveListener(id, ScreenHandler(id, true));
  for (EventID id : kPopupHides) bus->RemoveListener(id, ScreenHandler(id, false));
}

EventHandler GameCoreManager::ScreenHandler(EventID id, bool shown) {
  uint32_t bit = ScreenBit(id);
  return EventHandler(this,
                      std::string(shown ? "screenShown:" : "screenHidden:") + std::to_string(bit),
                      [this, bit, shown](const EventPayload&) {
                        if (shown)
                          ScreenShown(bit);
                        else
                          ScreenHidden(bit);
                      });
}

// A screen counts once however often it is asked for: the settings' "Level
// map" button asks for the map while it is already up, and counting that
// would leave the level covered after the map closes. A hide of a screen that
// is not counted (a second close, a hide racing another) takes nothing off.
void GameCoreManager::ScreenShown(uint32_t bit) {
  if (openScreens_ & bit) {
    Log::Info("popupShow=: " + std::to_string(popupShow) + " (already open)");
    return;
  }
  openScreens_ |= bit;
  PopupShow();
}

void GameCoreManager::ScreenHidden(uint32_t bit) {
  if (!(openScreens_ & bit)) {
    Log::Info("popupShow=: " + std::to_string(popupShow) + " (not open)");
    return;
  }
  openScreens_ &= ~bit;
  PopupHide();
}

void GameCoreManager::InitLevelHandler(const EventPayload&) {
  isWin = false;
  passPending = false;
  HandleCanPlay();
}

void GameCoreManager::InitLevelInfoHandler(const EventPayload& payload) {
  currentLevel = payload.AsComponent<Level>();
  useHint = false;
  passPending = false;
  // A level shown under a popup (the splash) must not take answers there.
  HandleCanPlay();
}

void GameCoreManager::ShowHintHandler(const EventPayload&) { useHint = true; }

void GameCoreManager::HandleCanPlay() {
  if (maskCollider) maskCollider->SetActive(popupShow != 0 || isWin);
  if (currentLevel) currentLevel->SetPopup(popupShow != 0);
}

void GameCoreManager::PopupShow() {
  popupShow += 1;
  HandleCanPlay();
  Log::Info("popupShow+: " + std::to_string(popupShow));
}

void GameCoreManager::PopupHide() {
  if (popupShow > 0) popupShow -= 1;
  HandleCanPlay();
  Log::Info("popupShow-: " + std::to_string(popupShow));
  if (popupShow == 0 && passPending) {
    passPending = false;
    RecordPass();
  }
}

void GameCoreManager::OnCheckLevelPassHandler(const EventPayload&) {
  if (isWin) return;
  if (popupShow != 0) {
    // A popup opened during the win sequence: the pass waits for it to close.
    passPending = true;
    return;
  }
  RecordPass();
}

void GameCoreManager::RecordPass() {
  if (isWin) return;
  WinHandle();
  EventDispatcher::Instance()->PostEvent(EventID::FinishLevel, currentLevel.get());
  isWin = true;
  HandleCanPlay();
}

void GameCoreManager::WinHandle() {
  DataManager* data = DataManager::Instance();
  if (!data || !data->StagesAsset()) {
    Log::Error("[GameCoreManager] A level was won with no stage catalog loaded");
    return;
  }
  std::shared_ptr<StageData> cur = data->StagesAsset()->Current();
  if (!cur) {
    Log::Error("[GameCoreManager] A level was won with an empty stage catalog");
    return;
  }
  data->needUpdateLevel.push_back(cur->index);
  std::shared_ptr<StageData> next = data->StagesAsset()->GetNext(cur->index);
  // A first clear: the next level still locked, or the last level won for the
  // first time (it has no next level, but its clear belongs in the funnel too).
  if ((next && !next->isUnlocked) || (!next && cur->winCount == 0)) {
    Feature_LEVEL_STATUS record;
    record.Level = std::to_string(cur->level);
    record.FailCount = std::to_string(cur->failCount);
    record.UseHint =
        useHint ? Feature_LEVEL_STATUS::USE_HINT::_yes : Feature_LEVEL_STATUS::USE_HINT::_no;
    AnalyticsManager::LogEvent(record);
  }
  cur->winCount += 1;
  if (cur->level == 15 && cur->winCount == 1) {
    AnalyticsManager::LogEvent("pass_level_15");
    AttributionHelper::Log(AttributionHelper::eventId::pass_level_15);
  }
  if (next) {
    next->isUnlocked = true;
    data->CurrentStage(next);
  }
  data->Save();
}

void GameCoreManager::OnApplicationFocus(bool focus) {
  DataManager* data = DataManager::InstanceIfAny();
  std::shared_ptr<StageData> stage = data ? data->CurrentStage() : nullptr;
  std::optional<std::string> level, failCount;
  if (stage) {
    level = std::to_string(stage->level);
    failCount = std::to_string(stage->failCount);
  }
  if (focus) {
    Feature_SESSION_START record;
    record.Level = level;
    record.FailCount = failCount;
    AnalyticsManager::LogEvent(record);
  } else {
    Feature_SESSION_END record;
    record.Level = level;
    record.FailCount = failCount;
    AnalyticsManager::LogEvent(record);
  }
}

}  // namespace hs
