#pragma once
// GameCoreManager: referees each level attempt (a component of the game scene).
//
// Scene fields: maskCollider (object: a full-screen collider in front of the level).
// Run time: currentLevel, useHint, isWin, popupShow (starts at 1 for the splash),
// passPending.
// Listens to InitLevel, InitLevelInfo, OnCheckLevelPass, ShowHint, SplashHide
// and the cover events of the popups the screen flow's table says cover the
// level (GameUIManager::Popups); posts FinishLevel once per won attempt.
#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/EventHandler.h"
#include "game/core/EventID.h"
#include "game/core/EventPayload.h"

namespace hs {

class Level;

class GameCoreManager : public Component {
  HS_COMPONENT(GameCoreManager)

 public:
  // The splash among the counted screens (open from the start): its hide
  // event names it.
  static constexpr EventID kSplash = EventID::SplashHide;

  Ref<GameObject> maskCollider;
  Ref<Level> currentLevel;
  bool useHint = false;
  bool isWin = false;
  int32_t popupShow = 1;
  // A pass reported while a popup was open, recorded once the count is 0 again.
  bool passPending = false;

  void OnApplicationFocus(bool focus) override;

  // Mask and level follow the popup count and the win.
  void HandleCanPlay();
  void PopupShow();
  void PopupHide();
  // Records the win of the current stage.
  void WinHandle();

  // The popups under which the level takes no answers are the screen flow's
  // to say (its popup table, which stands above the level): the (up, down)
  // events of each one, and a watch told when the table changes (an owner and
  // a call; a null call ends it). The flow installs them when the game's
  // components are registered.
  struct CoverSource {
    std::function<std::vector<std::pair<EventID, EventID>>()> covers;
    std::function<void(const void* owner, std::function<void()> changed)> watch;
  };
  static void SetCoverSource(CoverSource source);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitLevelHandler(const EventPayload&);
  void InitLevelInfoHandler(const EventPayload& payload);
  void OnCheckLevelPassHandler(const EventPayload&);
  void ShowHintHandler(const EventPayload&);
  // Listens (true) or stops listening to the cover events of the screen
  // flow's popup table.
  void ListenToCovers(bool listen);
  // `screen`: the event naming a counted screen (a row's cover-up event).
  EventHandler ScreenHandler(EventID screen, bool shown);
  void ScreenShown(EventID screen);
  void ScreenHidden(EventID screen);
  // Records the win and posts FinishLevel.
  void RecordPass();
  static CoverSource& Source();
  static void Watch(const void* owner, std::function<void()> changed);
  // The screens counted in popupShow; the splash starts open.
  std::set<EventID> openScreens_{kSplash};
  // The (up, down) cover events listened to.
  std::vector<std::pair<EventID, EventID>> covers_;
};

}  // namespace hs
