#pragma once
// GameCoreManager: referees each level attempt (a component of the game scene).
//
// Scene fields: maskCollider (object: a full-screen collider in front of the level).
// Run time: currentLevel, useHint, isWin, popupShow (starts at 1 for the splash),
// passPending.
// Listens to InitLevel, InitLevelInfo, OnCheckLevelPass, ShowHint, the popup
// show / hide events and SplashHide; posts FinishLevel once per won attempt.
#include <cstdint>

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
  // The splash's bit among the counted screens (open from the start).
  static constexpr uint32_t kSplashScreen = 1u << 3;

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

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void InitLevelHandler(const EventPayload&);
  void InitLevelInfoHandler(const EventPayload& payload);
  void OnCheckLevelPassHandler(const EventPayload&);
  void ShowHintHandler(const EventPayload&);
  EventHandler ScreenHandler(EventID id, bool shown);
  void ScreenShown(uint32_t bit);
  void ScreenHidden(uint32_t bit);
  // Records the win and posts FinishLevel.
  void RecordPass();
  // The screens counted in popupShow, one bit each; the splash starts open.
  uint32_t openScreens_ = kSplashScreen;
};

}  // namespace hs
