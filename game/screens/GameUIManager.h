#pragma once
// GameUIManager: the screen flow. Turns bus events into the panels' Show and
// Hide, and runs the start-up: once the save data is loaded it fills the
// splash's bar over 7 seconds (on every launch but the first it also waits
// for a launch app-open ad, whose callbacks then close the splash), hides the
// splash (SplashHide releases the level) and may open the daily reward. In
// play it opens the victory popup the frame after a win and, once, the rating
// popup; it checks the connection every few level starts and follows
// InternetConnection with the internet popup and ad loading.
//
// The connection flag: the screen flow marks the game offline when it shows
// the internet popup (a failed countdown check, or an ad refused for lack of
// network) and online again on InternetConnection(true). While offline, every
// focus change tests the connection again ("no_internet" logged while still
// offline) and posts InternetConnection(true) once it is back.
//
// Scene fields: UIListLevel (UIListLevelMap), UISetting, UIPopupRate,
// UIPopupLanguage, UIPopupVictory, UIPopupHint, UISplash (panels),
// UIPopupInternet (UIAnimation), UIDailyReward, btnShowHideUI (object).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/EventPayload.h"
#include "game/screens/PopupRow.h"

namespace hs {

class UIAnimation;
class UICore;
class UIDailyReward;
class UIListLevelMap;
class UIPopupHint;
class UIPopupLanguage;
class UIPopupRate;
class UIPopupVictory;
class UISetting;
class UISplash;

class GameUIManager : public Component {
  HS_COMPONENT(GameUIManager)

 public:
  Ref<hs::UIListLevelMap> UIListLevel;
  Ref<hs::UISetting> UISetting;
  Ref<hs::UIPopupRate> UIPopupRate;
  Ref<hs::UIAnimation> UIPopupInternet;
  Ref<hs::UIPopupLanguage> UIPopupLanguage;
  Ref<hs::UIPopupVictory> UIPopupVictory;
  Ref<hs::UIPopupHint> UIPopupHint;
  Ref<hs::UIDailyReward> UIDailyReward;
  Ref<hs::UISplash> UISplash;
  Ref<GameObject> btnShowHideUI;

  int countdownCheckInternet = 0;
  bool isSplashLoading = false;
  // A play-test (headscratch --level) starts in its level: no splash, no
  // launch ad, no daily reward.
  static inline bool skipIntro = false;
  float minPercent = 0;
  float maxPercent = 1;
  float time = 0;
  float totalLoadTime = 7;
  bool aoaIsShowing = false;
  // False from the moment the game has found itself offline until it is back.
  bool isInternetConnected = true;

  static GameUIManager* instance() { return instance_.get(); }

  void HideSplash(bool force);
  void DataManager_OnLoaded();

  // The popup table: the events that open and close each popup. The game's
  // rows are written in one place (ShippedPopups, GameUIManager.cpp); the flow
  // listens to every row's events while it is active.
  static const std::vector<PopupRow>& Popups();
  // Adds a row; refused (false, logged) when it has no show event or no
  // screen, or an event of it is taken. An active flow listens to it at once.
  static bool AddPopup(PopupRow row);
  // Takes out the row opened by `show`; false when there is none.
  static bool RemovePopup(EventID show);
  // `fn` runs after every row added or taken out; one per owner (a new one
  // replaces it, an empty one takes it away).
  static void OnPopupsChanged(const void* owner, std::function<void()> fn);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;

 private:
  static void ShowScreen(UICore* screen);
  static void HideScreen(UICore* screen);
  static Routine ShowAOAInTime(Ref<GameUIManager> self, float timeStart);
  static Routine ShowWhenInPlace(Ref<GameUIManager> self, Ref<UIAnimation> comingIn,
                                 std::function<void()> show);

  // Starts (true) or stops listening to one row's events.
  void ListenToPopup(const PopupRow& row, bool listen);
  void PopupEvent(EventID show, bool open, const EventPayload& p);
  bool listening_ = false;

  void InitLevelHandle(const EventPayload&);
  void InternetHandle(const EventPayload& p);
  void FinishLevelHandler(const EventPayload& p);

  static inline Ref<GameUIManager> instance_;
};

}  // namespace hs
