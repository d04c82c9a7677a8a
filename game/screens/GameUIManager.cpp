#include "game/screens/GameUIManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/level/Level.h"
#include "game/screens/UIDailyReward.h"
#include "game/screens/UIListLevelMap.h"
#include "game/screens/UIPopupHint.h"
#include "game/screens/UIPopupLanguage.h"
#include "game/screens/UIPopupRate.h"
#include "game/screens/UIPopupVictory.h"
#include "game/screens/UISetting.h"
#include "game/screens/UISplash.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UICore.h"

namespace hs {

#define HS_FLOW_HANDLERS(X)                                  \
  X(ShowListLevel, &GameUIManager::ShowListLevelHandler)     \
  X(HideListLevel, &GameUIManager::HideListLevelHandle)      \
  X(ShowSetting, &GameUIManager::ShowSettingHandler)         \
  X(HideSetting, &GameUIManager::HideSettingHandle)          \
  X(ShowLanguage, &GameUIManager::ShowLanguageHandler)       \
  X(HideLanguage, &GameUIManager::HideLanguageHandler)       \
  X(InitLevel, &GameUIManager::InitLevelHandle)              \
  X(InternetConnection, &GameUIManager::InternetHandle)      \
  X(FinishLevel, &GameUIManager::FinishLevelHandler)         \
  X(HintTextContent, &GameUIManager::HintTextContentHandler) \
  X(OpenDaily, &GameUIManager::OpenDailyHandler)

void GameUIManager::Awake() {
  if (!instance_) instance_ = this;
  DataManager::AddOnDataLoaded([this] { DataManager_OnLoaded(); }, this);
  if (btnShowHideUI) btnShowHideUI->SetActive(false);
}

void GameUIManager::OnDestroy() {
  if (instance_.get() == this) instance_ = nullptr;
}

void GameUIManager::OnEnable() {
  EventDispatcher* bus = EventDispatcher::Instance();
#define HS_REGISTER(ev, fn) bus->RegisterListener(EventID::ev, EventHandler(this, fn));
  HS_FLOW_HANDLERS(HS_REGISTER)
#undef HS_REGISTER
}

void GameUIManager::OnDisable() {
  EventDispatcher* bus = EventDispatcher::InstanceIfAny();
  if (!bus) return;
#define HS_REMOVE(ev, fn) bus->RemoveListener(EventID::ev, EventHandler(this, fn));
  HS_FLOW_HANDLERS(HS_REMOVE)
#undef HS_REMOVE
}

void GameUIManager::DataManager_OnLoaded() {
  DataManager* dm = DataManager::InstanceIfAny();
  countdownCheckInternet = dm ? dm->GameConfig().levelCountdown : 3;
  totalLoadTime = 7;
  if (skipIntro) {
    isSplashLoading = false;
    if (UISplash && UISplash->gameObject()->activeSelf()) {
      UISplash->gameObject()->SetActive(false);
      EventDispatcher::Instance()->PostEvent(EventID::SplashHide);
    }
    return;
  }
  isSplashLoading = true;
  int firstOpen = PlayerPrefs::GetInt("isFirstOpen", 1);
  PlayerPrefs::SetInt("isFirstOpen", 0);
  PlayerPrefs::Save();
  if (firstOpen != 1) StartRoutine(ShowAOAInTime(Ref<GameUIManager>(this), 3));
}

void GameUIManager::Update() {
  if (!isSplashLoading) return;
  time += Time::deltaTime() / totalLoadTime;
  float lo = std::min(minPercent, maxPercent), hi = std::max(minPercent, maxPercent);
  float p = minPercent + (maxPercent - minPercent) * time;
  p = p < lo ? lo : (p > hi ? hi : p);
  if (UISplash) UISplash->Setpercent(p);
  if (p >= 1) {
    HideSplash(false);
    isSplashLoading = false;
  }
}

Routine GameUIManager::ShowAOAInTime(Ref<GameUIManager> self, float timeStart) {
  co_await WaitSeconds(timeStart);
  co_await WaitUntil([] {
    AppOpenAdManager* m = AppOpenAdManager::InstanceIfAny();
    return m && m->IsAdAvailable();
  });
  if (!self) co_return;
  if (!self->UISplash || !self->UISplash->gameObject()->activeSelf()) co_return;
  AppOpenAdManager* m = AppOpenAdManager::InstanceIfAny();
  if (!m) co_return;
  self->aoaIsShowing = true;
  m->adsPosition = "open_app";
  m->callbackShowAds = nullptr;
  m->ShowAdIfAvailable([self] {
    if (self) self->HideSplash(true);
  });
  // The manager keeps the callback only when it shows the ad; a request it
  // declined (app-open ads switched off, another ad up) never calls back, so
  // the bar closes the splash as on a first launch.
  if (!m->callbackShowAds) {
    Log::Info("[GameUIManager] launch ad declined; the loading bar closes the splash");
    self->aoaIsShowing = false;
    if (!self->isSplashLoading) self->HideSplash(false);
  }
}

void GameUIManager::HideSplash(bool force) {
  if (!force && aoaIsShowing) return;
  if (!UISplash || !UISplash->gameObject()->activeSelf()) return;
  UISplash->gameObject()->SetActive(false);
  EventDispatcher::Instance()->PostEvent(EventID::SplashHide);
  // A player who has played every level comes back to the map, not to the
  // last level as if it were new.
  if (UIListLevelMap::Finished()) EventDispatcher::Instance()->PostEvent(EventID::ShowListLevel);
  DataManager* dm = DataManager::InstanceIfAny();
  // The daily reward counts itself shown when asked: it waits for the map
  // (when it opened) to be in place.
  if (dm && dm->GameConfig().isUseBrainPoint) {
    Ref<GameUIManager> self(this);
    StartRoutine(
        ShowWhenInPlace(self, UIListLevel ? UIListLevel->anim : Ref<UIAnimation>(), [self] {
          if (self && self->UIDailyReward && self->UIDailyReward->IsAutoShowDailyReward())
            self->UIDailyReward->Show();
        }));
  }
}

void GameUIManager::ShowScreen(UICore* screen) {
  if (screen && !screen->IsUp()) screen->Show();
}
void GameUIManager::HideScreen(UICore* screen) {
  if (screen && screen->IsUp()) screen->Hide();
}

void GameUIManager::ShowListLevelHandler(const EventPayload&) { ShowScreen(UIListLevel.get()); }
void GameUIManager::HideListLevelHandle(const EventPayload&) { HideScreen(UIListLevel.get()); }
void GameUIManager::ShowSettingHandler(const EventPayload&) { ShowScreen(UISetting.get()); }
void GameUIManager::HideSettingHandle(const EventPayload&) { HideScreen(UISetting.get()); }
void GameUIManager::ShowLanguageHandler(const EventPayload&) { ShowScreen(UIPopupLanguage.get()); }
void GameUIManager::HideLanguageHandler(const EventPayload&) { HideScreen(UIPopupLanguage.get()); }
void GameUIManager::OpenDailyHandler(const EventPayload&) { ShowScreen(UIDailyReward.get()); }
void GameUIManager::HintTextContentHandler(const EventPayload& p) {
  if (UIPopupHint) UIPopupHint->Show(p.AsInt());
}

void GameUIManager::InitLevelHandle(const EventPayload&) {
  DataManager* dm = DataManager::InstanceIfAny();
  if (!dm || !dm->StagesAsset()) return;
  const GameConfig& config = dm->GameConfig();
  auto gate = dm->StagesAsset()->StageStatus(config.levelStartCheck);
  if (!gate || !gate->isUnlocked) return;
  if (--countdownCheckInternet > 0) return;
  if (!Util::InternetConnection())
    EventDispatcher::Instance()->PostEvent(EventID::InternetConnection, false);
  countdownCheckInternet = config.levelCountdown;
}

void GameUIManager::InternetHandle(const EventPayload& p) {
  if (!p.AsBool()) {
    isInternetConnected = false;
    if (UIPopupInternet) UIPopupInternet->Show();
    return;
  }
  isInternetConnected = true;
  if (UIPopupInternet) UIPopupInternet->Hide();
  if (!AdsManager::isInit) {
    AdsManager::Init();
    return;
  }
  if (!AdsManager::InterstitialIsReady()) AdsManager::InterLoad();
  if (!AdsManager::VideoRewaredIsReady()) AdsManager::RewardLoad();
}

void GameUIManager::FinishLevelHandler(const EventPayload& p) {
  Ref<GameUIManager> self(this);
  Ref<Level> level(p.AsComponent<Level>());
  tween::DelayedCall(
      0,
      [self, level] {
        if (self && self->UIPopupVictory) self->UIPopupVictory->Show(level.get());
      },
      true);
  DataManager* dm = DataManager::InstanceIfAny();
  auto cur = dm ? dm->CurrentStage() : nullptr;
  if (!dm || !cur) return;
  const GameConfig& config = dm->GameConfig();
  if (PlayerPrefs::GetInt(UIPopupRate::kRateKey, 0) != 1 &&
      cur->level - 1 == config.showRateLevel && config.isShowRate) {
    StartRoutine(
        ShowWhenInPlace(self, UIPopupVictory ? UIPopupVictory->anim : Ref<UIAnimation>(), [self] {
          if (self && self->UIPopupRate) self->UIPopupRate->Show();
        }));
  }
}

// `show` 0.1 s from now, once `comingIn` (a panel opened just before) is in
// place: the panels drop a popup asked for while another one is still coming in.
Routine GameUIManager::ShowWhenInPlace(Ref<GameUIManager> self, Ref<UIAnimation> comingIn,
                                       std::function<void()> show) {
  // Unscaled time: a full-screen ad may have stopped the game's clock.
  float t0 = Time::unscaledTime();
  while (self && Time::unscaledTime() - t0 < 0.1f) co_await NextFrame();
  while (self && comingIn && comingIn->status == UIAnimStatus::IsAnimationShow)
    co_await NextFrame();
  if (self && show) show();
}

void GameUIManager::OnApplicationFocus(bool) {
  if (isInternetConnected) return;
  isInternetConnected = Util::InternetConnection();
  if (!isInternetConnected) {
    AnalyticsManager::LogEvent("no_internet");
    return;
  }
  EventDispatcher::Instance()->PostEvent(EventID::InternetConnection, true);
}

}  // namespace hs
