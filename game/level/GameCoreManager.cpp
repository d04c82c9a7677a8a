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
void GameCoreManager::OnEnable() {
  EventDispatcher* bus = EventDispatcher::Instance();
  if (!bus) return;
  bus->RegisterListener(EventID::InitLevel, EventHandler(this, &GameCoreManager::InitLevelHandler));
  bus->RegisterListener(EventID::InitLevelInfo,
                        EventHandler(this, &GameCoreManager::InitLevelInfoHandler));
  bus->RegisterListener(EventID::OnCheckLevelPass,
                        EventHandler(this, &GameCoreManager::OnCheckLevelPassHandler));
  bus->RegisterListener(EventID::ShowHint, EventHandler(this, &GameCoreManager::ShowHintHandler));
  bus->RegisterListener(EventID::SplashHide, ScreenHandler(kSplash, false));
  ListenToCovers(true);
  // A popup added while the level is under way counts from then on.
  // (A scene torn down without disabling leaves the watcher to find it gone.)
  Ref<GameCoreManager> self(this);
  Watch(this, [self] {
    if (!self) return;
    self->ListenToCovers(false);
    self->ListenToCovers(true);
  });
}

void GameCoreManager::OnDisable() {
  Watch(this, nullptr);
  EventDispatcher* bus = EventDispatcher::InstanceIfAny();
  if (!bus) return;
  bus->RemoveListener(EventID::InitLevel, EventHandler(this, &GameCoreManager::InitLevelHandler));
  bus->RemoveListener(EventID::InitLevelInfo,
                      EventHandler(this, &GameCoreManager::InitLevelInfoHandler));
  bus->RemoveListener(EventID::OnCheckLevelPass,
                      EventHandler(this, &GameCoreManager::OnCheckLevelPassHandler));
  bus->RemoveListener(EventID::ShowHint, EventHandler(this, &GameCoreManager::ShowHintHandler));
  bus->RemoveListener(EventID::SplashHide, ScreenHandler(kSplash, false));
  ListenToCovers(false);
}

void GameCoreManager::OnDestroy() { Watch(this, nullptr); }

GameCoreManager::CoverSource& GameCoreManager::Source() {
  static CoverSource source;
  return source;
}

void GameCoreManager::SetCoverSource(CoverSource source) { Source() = std::move(source); }

void GameCoreManager::Watch(const void* owner, std::function<void()> changed) {
  if (Source().watch) Source().watch(owner, std::move(changed));
}

// The popups that cover the level are the screen flow's table's to say: each
// row names the events of its popup coming up and going down.
void GameCoreManager::ListenToCovers(bool listen) {
  EventDispatcher* bus = listen ? EventDispatcher::Instance() : EventDispatcher::InstanceIfAny();
  if (!bus) return;
  if (!listen) {
    for (auto [up, down] : covers_) {
      bus->RemoveListener(up, ScreenHandler(up, true));
      bus->RemoveListener(down, ScreenHandler(up, false));
    }
    covers_.clear();
    return;
  }
  if (!Source().covers) return;
  for (auto [up, down] : Source().covers()) {
    if (up == EventID::None || down == EventID::None) continue;
    covers_.emplace_back(up, down);
    bus->RegisterListener(up, ScreenHandler(up, true));
    bus->RegisterListener(down, ScreenHandler(up, false));
  }
}

EventHandler GameCoreManager::ScreenHandler(EventID screen, bool shown) {
  return EventHandler(this,
                      std::string(shown ? "screenShown:" : "screenHidden:") +
                          std::to_string(static_cast<int32_t>(screen)),
                      [this, screen, shown](const EventPayload&) {
                        if (shown)
                          ScreenShown(screen);
                        else
                          ScreenHidden(screen);
                      });
}

// A screen counts once however often it is asked for: the settings' "Level
// map" button asks for the map while it is already up, and counting that
// would leave the level covered after the map closes. A hide of a screen that
// is not counted (a second close, a hide racing another) takes nothing off.
void GameCoreManager::ScreenShown(EventID screen) {
  if (openScreens_.count(screen)) {
    Log::Info("popupShow=: " + std::to_string(popupShow) + " (already open)");
    return;
  }
  openScreens_.insert(screen);
  PopupShow();
}

void GameCoreManager::ScreenHidden(EventID screen) {
  if (!openScreens_.erase(screen)) {
    Log::Info("popupShow=: " + std::to_string(popupShow) + " (not open)");
    return;
  }
  PopupHide();
}

void GameCoreManager::InitLevelHandler(const EventPayload&) {
  // Cleared before HandleCanPlay, or the mask from the previous win would stay over the new
  // attempt.
  isWin = false;
  passPending = false;
  HandleCanPlay();
}

// Leaves isWin alone; InitLevelHandler is what clears it.
void GameCoreManager::InitLevelInfoHandler(const EventPayload& payload) {
  currentLevel = payload.AsComponent<Level>();
  useHint = false;
  passPending = false;
  // A level shown under a popup (the splash) must not take answers there.
  HandleCanPlay();
}

void GameCoreManager::ShowHintHandler(const EventPayload&) { useHint = true; }

void GameCoreManager::HandleCanPlay() {
  // A win keeps the mask up with no popup open, but the level is told only about popups.
  if (maskCollider) maskCollider->SetActive(popupShow != 0 || isWin);
  if (currentLevel) currentLevel->SetPopup(popupShow != 0);
}

void GameCoreManager::PopupShow() {
  popupShow += 1;
  HandleCanPlay();
  Log::Info("popupShow+: " + std::to_string(popupShow));
}

void GameCoreManager::PopupHide() {
  // Held at 0 so that a surplus hide cannot make the count -1, which would let the next popup
  // bring it to 0 and go unnoticed.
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
  // WinHandle may already have made the next stage current, so the payload carries the level that
  // was won.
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
    // This must come before the updates below: once winCount is raised and the next stage
    // unlocked, the test above could no longer recognise a first clear.
    Feature_LEVEL_STATUS record;
    record.Level = std::to_string(cur->level);
    record.FailCount = std::to_string(cur->failCount);
    record.UseHint =
        useHint ? Feature_LEVEL_STATUS::USE_HINT::_yes : Feature_LEVEL_STATUS::USE_HINT::_no;
    AnalyticsManager::LogEvent(record);
  }
  cur->winCount += 1;
  // winCount has just been raised, so 1 means this is the first win.
  if (cur->level == 15 && cur->winCount == 1) {
    AnalyticsManager::LogEvent("pass_level_15");
    AttributionHelper::Log(AttributionHelper::eventId::pass_level_15);
  }
  // After the last stage there is no next one, and the current stage stays as it is.
  if (next) {
    next->isUnlocked = true;
    data->CurrentStage(next);
  }
  data->Save();
}

// Without a data manager or a current stage, the level and fail count stay empty optionals and the
// record is still logged.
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
