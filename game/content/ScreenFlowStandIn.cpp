/*
 * Drives the splash bar and routes bus events to the panels. Loading the save data arms Update,
 * which fills the bar and ends in HideSplash, whose SplashHide event tells the rest of the game.
 * The other handlers run from the bus while the component is enabled, and they skip panels that
 * are not set.
 */
#include "game/content/ScreenFlowStandIn.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/level/Level.h"
#include "game/screens/UIPopupHint.h"
#include "game/screens/UIPopupInternet.h"
#include "game/screens/UIPopupLanguage.h"
#include "game/screens/UIPopupRate.h"
#include "game/screens/UIPopupVictory.h"
#include "game/screens/UISetting.h"
#include "game/screens/UISplash.h"

namespace hs {

// One list feeds both registration and removal, so the two cannot drift apart; an event added here
// needs a handler of the given name.
#define HS_FLOW_EVENTS(X)             \
  X(ShowListLevel, ShowListLevel)     \
  X(ShowSetting, ShowSetting)         \
  X(HideSetting, HideSetting)         \
  X(ShowLanguage, ShowLanguage)       \
  X(HideLanguage, HideLanguage)       \
  X(FinishLevel, FinishLevel)         \
  X(HintTextContent, HintTextContent) \
  X(InternetConnection, InternetConnection)

void ScreenFlowStandIn::Awake() {
  DataManager::AddOnDataLoaded([this] { OnDataLoaded(); }, this);
}

void ScreenFlowStandIn::OnEnable() {
  EventDispatcher* bus = EventDispatcher::Instance();
#define X(id, fn) \
  bus->RegisterListener(EventID::id, EventHandler::Bind<&ScreenFlowStandIn::fn>(this));
  HS_FLOW_EVENTS(X)
#undef X
}

void ScreenFlowStandIn::OnDisable() {
  EventDispatcher* bus = EventDispatcher::InstanceIfAny();
  if (!bus) return;
#define X(id, fn) \
  bus->RemoveListener(EventID::id, EventHandler::Bind<&ScreenFlowStandIn::fn>(this));
  HS_FLOW_EVENTS(X)
#undef X
}

void ScreenFlowStandIn::OnDataLoaded() {
  time = 0;
  isSplashLoading = true;
}

void ScreenFlowStandIn::Update() {
  if (!isSplashLoading) return;
  // `time` is a fraction of the load, not seconds: with a total of 7, a frame of 0.07 s adds 0.01.
  // A total of zero or less fills the bar in one update.
  time += totalLoadTime > 0 ? Time::deltaTime() / totalLoadTime : 1.f;
  float p = std::clamp(time, 0.f, 1.f);
  if (splash) splash->Setpercent(p);
  if (p >= 1) {
    isSplashLoading = false;
    HideSplash();
  }
}

void ScreenFlowStandIn::HideSplash() {
  // An already hidden splash ends the call here, so SplashHide is not posted again for it. With no
  // splash set, the event is still posted.
  if (splash && !splash->gameObject()->activeSelf()) return;
  if (splash) splash->gameObject()->SetActive(false);
  EventDispatcher::Instance()->PostEvent(EventID::SplashHide);
}

void ScreenFlowStandIn::ShowListLevel(const EventPayload&) {
  Log::Info("[ScreenFlow] no level map in this scene yet");
  // The delayed call lets the ShowListLevel dispatch finish before the answer goes out; it is
  // unscaled, so a stopped time scale does not hold it back.
  tween::DelayedCall(
      0, [] { EventDispatcher::Instance()->PostEvent(EventID::HideListLevel); }, true);
}

void ScreenFlowStandIn::ShowSetting(const EventPayload&) {
  if (setting) setting->Show();
}
void ScreenFlowStandIn::HideSetting(const EventPayload&) {
  if (setting) setting->Hide();
}
void ScreenFlowStandIn::ShowLanguage(const EventPayload&) {
  if (language) language->Show();
}
void ScreenFlowStandIn::HideLanguage(const EventPayload&) {
  if (language) language->Hide();
}

void ScreenFlowStandIn::FinishLevel(const EventPayload& p) {
  // The payload is only a reference to the caller's, so the delayed call captures Refs instead.
  Ref<Level> level(p.AsComponent<Level>());
  Ref<UIPopupVictory> v = victory;
  tween::DelayedCall(
      0,
      [v, level] {
        if (v) v->Show(level.get());
      },
      true);
  DataManager* d = DataManager::InstanceIfAny();
  auto stage = d ? d->CurrentStage() : nullptr;
  // The current stage has already moved on after a win, hence the minus one: with showRateLevel 5
  // the popup comes when the current stage is level 6. A stored value of 1 suppresses it.
  if (rate && d && stage && PlayerPrefs::GetInt(UIPopupRate::kRateKey, 0) != 1 &&
      stage->level - 1 == d->GameConfig().showRateLevel && d->GameConfig().isShowRate) {
    Ref<UIPopupRate> r = rate;
    // The delay places the popup after the victory panel's own delayed Show.
    tween::DelayedCall(
        0.1f,
        [r] {
          if (r) r->Show();
        },
        true);
  }
}

void ScreenFlowStandIn::HintTextContent(const EventPayload& p) {
  if (hint) hint->Show(p.AsInt());
}

void ScreenFlowStandIn::InternetConnection(const EventPayload& p) {
  if (!internet) return;
  if (p.AsBool())
    internet->Hide();
  else
    internet->Show();
}

}  // namespace hs
