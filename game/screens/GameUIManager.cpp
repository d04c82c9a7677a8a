/*
 * Drives the screens from the event bus: a table of rows ties show and hide events to popups, and
 * an enabled flow subscribes to the rows' events plus three handlers of its own. Loaded save data
 * starts the splash bar, which Update fills; the bar or the launch ad ends in HideSplash, which
 * may open the map and then the daily reward. The table and its watchers are static, so rows can
 * come and go without a flow, and OnEnable picks up whatever is there. Delayed steps run as
 * routines that hold a Ref to the flow and test it before touching it.
 */
#include "game/screens/GameUIManager.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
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

// The flow's own handlers; the popups' come from the table below.
#define HS_FLOW_HANDLERS(X)                             \
  X(InitLevel, &GameUIManager::InitLevelHandle)         \
  X(InternetConnection, &GameUIManager::InternetHandle) \
  X(FinishLevel, &GameUIManager::FinishLevelHandler)

namespace {

// The game's popups, one row each.
std::vector<PopupRow> ShippedPopups() {
  // The cast is unchecked, so the row using this opener must return a UIPopupHint. Having an
  // opener also bypasses ShowScreen, so a second hint event calls Show even while the popup is up.
  auto hint = [](UICore& screen, const EventPayload& p) {
    static_cast<UIPopupHint&>(screen).Show(p.AsInt());
  };
  auto row = [](EventID show, EventID hide, PopupRow::Covers covers, PopupRow::Screen screen,
                PopupRow::Open open = {}) {
    PopupRow r;
    r.show = show;
    r.hide = hide;
    r.coversLevel = covers;
    r.screen = std::move(screen);
    r.open = std::move(open);
    return r;
  };
  // The language popup opens over the settings, which already cover the
  // level; the daily reward says itself when it is up (it also opens without
  // OpenDaily, after the splash).
  return {
      row(EventID::ShowListLevel, EventID::HideListLevel,
          {EventID::ShowListLevel, EventID::HideListLevel},
          [](GameUIManager& f) -> UICore* { return f.UIListLevel.get(); }),
      row(EventID::ShowSetting, EventID::HideSetting, {EventID::ShowSetting, EventID::HideSetting},
          [](GameUIManager& f) -> UICore* { return f.UISetting.get(); }),
      row(EventID::ShowLanguage, EventID::HideLanguage, {},
          [](GameUIManager& f) -> UICore* { return f.UIPopupLanguage.get(); }),
      row(
          EventID::HintTextContent, EventID::None, {},
          [](GameUIManager& f) -> UICore* { return f.UIPopupHint.get(); }, hint),
      row(EventID::OpenDaily, EventID::None, {EventID::ShowDailyReward, EventID::HideDailyReward},
          [](GameUIManager& f) -> UICore* { return f.UIDailyReward.get(); }),
  };
}

// Built on first use, so a call from another file's static initialiser still finds the shipped
// rows. Adding or erasing may move the rows: do not keep a pointer to one across a change.
std::vector<PopupRow>& Table() {
  static std::vector<PopupRow> table = ShippedPopups();
  return table;
}

// The owner pointer is only compared, never followed. An owner whose callback captures it must
// take the callback away before it dies.
std::vector<std::pair<const void*, std::function<void()>>>& Watchers() {
  static std::vector<std::pair<const void*, std::function<void()>>> watchers;
  return watchers;
}

void TableChanged() {
  // A copy: a watcher may add or remove watchers.
  auto watchers = Watchers();
  // Because the loop walks the copy, a watcher removed by an earlier one in this round still runs
  // once more.
  for (auto& [owner, fn] : watchers)
    if (fn) fn();
}

// AddPopup refuses a show event already in use, so the first match is the only one.
const PopupRow* RowOf(EventID show) {
  for (const PopupRow& r : Table())
    if (r.show == show) return &r;
  return nullptr;
}

// Lambdas cannot be compared, so a listener is known by this text and removal rebuilds it. Both
// keys use the row's show event: a row shown by event 12 gets "popupShow:12" and "popupHide:12".
std::string PopupKey(EventID id, bool open) {
  return std::string(open ? "popupShow:" : "popupHide:") + std::to_string(static_cast<int32_t>(id));
}

}  // namespace

// Defined here because PopupRow.h only forward-declares GameUIManager, and scene() needs the full
// class.
Scene* PopupRow::SceneOf(GameUIManager& flow) { return flow.scene(); }

const std::vector<PopupRow>& GameUIManager::Popups() { return Table(); }

void GameUIManager::OnPopupsChanged(const void* owner, std::function<void()> fn) {
  auto& w = Watchers();
  // Erasing first keeps one entry per owner; a replacement moves to the end of the calling order.
  std::erase_if(w, [owner](const auto& e) { return e.first == owner; });
  if (fn) w.emplace_back(owner, std::move(fn));
}

// Checks everything before changing anything, so a refused row leaves the table, the component
// registry and the bus as they were.
bool GameUIManager::AddPopup(PopupRow row) {
  // None is never taken, so several rows can do without a hide event, as the hint and the daily
  // reward do. Show and hide events share one pool: one row's show cannot be another's hide.
  auto taken = [](EventID id) {
    if (id == EventID::None) return false;
    for (const PopupRow& r : Table())
      if (r.show == id || r.hide == id) return true;
    return false;
  };
  // A popup that covers the level names both ends, and ends no other uses.
  const PopupRow::Covers& c = row.coversLevel;
  // Unlike the check above, this one does not exempt None, which would match each row that covers
  // nothing. Callers must rule None out first.
  auto coverTaken = [](EventID id) {
    for (const PopupRow& r : Table())
      if (r.coversLevel.up == id || r.coversLevel.down == id) return true;
    return false;
  };
  // {None, None} passes, {A, None} fails the first test and {A, A} the second. Cover events are
  // compared only with other rows' cover events, so a row may reuse its own show and hide here, as
  // the level list does.
  const bool coversBad =
      (c.up == EventID::None) != (c.down == EventID::None) ||
      (c.up != EventID::None && (c.up == c.down || coverTaken(c.up) || coverTaken(c.down)));
  if (row.show == EventID::None || !row.screen || taken(row.show) || taken(row.hide) ||
      row.show == row.hide || coversBad) {
    Log::Error("[GameUIManager] popup row refused: show event " +
               std::to_string(static_cast<int32_t>(row.show)) + ", hide event " +
               std::to_string(static_cast<int32_t>(row.hide)));
    return false;
  }
  if (row.components) ComponentRegistry::Instance().Use(row.components);
  Table().push_back(std::move(row));
  // The parameter has been moved from, so the stored row is the one to use. A flow that is not
  // listening needs nothing now: its OnEnable walks the table.
  if (GameUIManager* flow = instance(); flow && flow->listening_)
    flow->ListenToPopup(Table().back(), true);
  TableChanged();
  return true;
}

bool GameUIManager::RemovePopup(EventID show) {
  auto& table = Table();
  for (auto it = table.begin(); it != table.end(); ++it) {
    if (it->show != show) continue;
    // The listeners must come off while the row still exists, since its events name them. After
    // the erase the iterator is invalid, hence the return straight after.
    if (GameUIManager* flow = instance(); flow && flow->listening_) flow->ListenToPopup(*it, false);
    table.erase(it);
    TableChanged();
    return true;
  }
  return false;
}

void GameUIManager::ListenToPopup(const PopupRow& row, bool listen) {
  // Stopping asks only for an existing bus: without one there is nothing to remove.
  EventDispatcher* bus = listen ? EventDispatcher::Instance() : EventDispatcher::InstanceIfAny();
  if (!bus) return;
  const EventID show = row.show;
  // Captures the event, not the row, whose address changes when the table grows. PopupEvent looks
  // the row up again when the event arrives.
  auto handler = [this, show](bool open) {
    return EventHandler(this, PopupKey(show, open),
                        [this, show, open](const EventPayload& p) { PopupEvent(show, open, p); });
  };
  if (listen) {
    bus->RegisterListener(show, handler(true));
    if (row.hide != EventID::None) bus->RegisterListener(row.hide, handler(false));
  } else {
    bus->RemoveListener(show, handler(true));
    if (row.hide != EventID::None) bus->RemoveListener(row.hide, handler(false));
  }
}

// Does nothing when the row is gone or its screen is not in the scene. The payload reaches only a
// row's own opener; plain Show and Hide ignore it.
void GameUIManager::PopupEvent(EventID show, bool open, const EventPayload& p) {
  const PopupRow* row = RowOf(show);
  UICore* screen = row ? row->screen(*this) : nullptr;
  if (!screen) return;
  if (!open)
    HideScreen(screen);
  else if (row->open)
    row->open(*screen, p);
  else
    ShowScreen(screen);
}

void GameUIManager::Awake() {
  // The first flow to wake keeps the instance, and it is the one AddPopup and RemovePopup update.
  if (!instance_) instance_ = this;
  DataManager::AddOnDataLoaded([this] { DataManager_OnLoaded(); }, this);
  if (btnShowHideUI) btnShowHideUI->SetActive(false);
}

void GameUIManager::OnDestroy() {
  // A second flow being destroyed must not clear the first one's registration.
  if (instance_.get() == this) instance_ = nullptr;
}

void GameUIManager::OnEnable() {
  EventDispatcher* bus = EventDispatcher::Instance();
#define HS_REGISTER(ev, fn) bus->RegisterListener(EventID::ev, EventHandler(this, fn));
  HS_FLOW_HANDLERS(HS_REGISTER)
#undef HS_REGISTER
  for (const PopupRow& row : Table()) ListenToPopup(row, true);
  // Set after the loop: from here on AddPopup subscribes new rows itself, and until then they are
  // left to the loop, so no row is subscribed twice.
  listening_ = true;
}

void GameUIManager::OnDisable() {
  // Cleared before the early return, so the flag is right even when the bus is already gone.
  listening_ = false;
  EventDispatcher* bus = EventDispatcher::InstanceIfAny();
  if (!bus) return;
  for (const PopupRow& row : Table()) ListenToPopup(row, false);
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
    // SplashHide is still posted because the level waits for it. HideSplash is bypassed, so
    // neither the map nor the daily reward opens.
    if (UISplash && UISplash->gameObject()->activeSelf()) {
      UISplash->gameObject()->SetActive(false);
      EventDispatcher::Instance()->PostEvent(EventID::SplashHide);
    }
    return;
  }
  isSplashLoading = true;
  // A missing key reads as 1, a first launch. The 0 is saved at once, so a launch closed during
  // the splash still counts as the first.
  int firstOpen = PlayerPrefs::GetInt("isFirstOpen", 1);
  PlayerPrefs::SetInt("isFirstOpen", 0);
  PlayerPrefs::Save();
  if (firstOpen != 1) StartRoutine(ShowAOAInTime(Ref<GameUIManager>(this), 3));
}

void GameUIManager::Update() {
  if (!isSplashLoading) return;
  // time is a fraction, not seconds: with 7 s of loading, 3.5 s gives 0.5. Ordering the two ends
  // first lets the clamp work when minPercent is the larger.
  time += Time::deltaTime() / totalLoadTime;
  float lo = std::min(minPercent, maxPercent), hi = std::max(minPercent, maxPercent);
  float p = minPercent + (maxPercent - minPercent) * time;
  p = p < lo ? lo : (p > hi ? hi : p);
  if (UISplash) UISplash->Setpercent(p);
  // The bar counts as full at 1, so a range that stays below 1 would never end the loading here.
  // If the launch ad is up, HideSplash(false) does nothing and the ad's callback closes the
  // splash.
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
  // The bar may have closed the splash during the waits; an ad that becomes ready only then is
  // dropped.
  if (!self->UISplash || !self->UISplash->gameObject()->activeSelf()) co_return;
  AppOpenAdManager* m = AppOpenAdManager::InstanceIfAny();
  if (!m) co_return;
  // Raised before the request so the bar cannot close the splash under the ad. The callback is
  // emptied because the test below reads it to tell whether the request was accepted, and an old
  // one would look like a yes.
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

// The active check makes this run once per splash: whichever of bar and ad comes second finds it
// hidden and posts nothing.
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

void GameUIManager::InitLevelHandle(const EventPayload&) {
  DataManager* dm = DataManager::InstanceIfAny();
  if (!dm || !dm->StagesAsset()) return;
  const GameConfig& config = dm->GameConfig();
  // Level starts before the configured stage is unlocked do not count down at all.
  auto gate = dm->StagesAsset()->StageStatus(config.levelStartCheck);
  if (!gate || !gate->isUnlocked) return;
  // With levelCountdown 3, two starts lower the counter to 2 and 1; the third reaches 0, tests the
  // connection and refills it to 3.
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
  // Ad loads are requested only when ads were already initialised; otherwise this call just starts
  // them.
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
  // With showRateLevel 5 this passes when the current stage is number 6. A stored 1 under the rate
  // key keeps the popup away.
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
  // The 0.1 s matters: the victory popup opens through a delayed call, so a status read at once
  // could miss its animation. A null panel skips this wait, and a destroyed flow ends it without
  // calling show.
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
