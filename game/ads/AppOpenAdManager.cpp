/*
 * Loads an app-open ad ahead of time, shows it on request or when the player returns, and asks for
 * the next one once it closes or fails to show. Awake registers the manager and starts the first
 * load; OnLoaded keeps the ad, and ShowAdIfAvailable attaches the handlers and shows it. The
 * network's answers pass through OnMain, which looks the manager up again when they are handled.
 * Freeze stops game time and music once the ad is presented, and OnClosed or OnFailedToPresent
 * undoes it; isShowingAd bars a second show in between.
 */
#include "game/ads/AppOpenAdManager.h"

#include <optional>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Value.h"
#include "engine/services/HouseAdPanel.h"
#include "game/ads/AdsManager.h"
#include "game/audio/MusicManager.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/data/DataManager.h"
#include "game/services/AttributionHelper.h"
#include "game/services/Feature_ADS_OPEN_APP.h"

namespace hs {
namespace {

// Network answers come on the network's thread; they are handled on the main
// thread, by the manager registered by then.
void OnMain(std::function<void(AppOpenAdManager&)> fn, const std::shared_ptr<ScenePostBox>& box) {
  // The manager is looked up when this runs, not when it is queued, so an answer that arrives
  // after the manager has gone is dropped.
  auto run = [fn = std::move(fn)] {
    if (AppOpenAdManager* m = AppOpenAdManager::InstanceIfAny()) fn(*m);
  };
  if (MainThreadDispatcher::Exists()) {
    try {
      // Enqueue gets a copy: if it throws, `run` is still whole and goes to the scene's post box
      // below.
      MainThreadDispatcher::Instance().Enqueue(run);
      return;
    } catch (const std::exception&) {
    }
  }
  if (box) box->Post(run);
}

// Gives an empty string when the settings text is absent, the key is not found or its value is not
// a string.
std::string ReadUnit(const char* key) {
  std::optional<std::string> text = Resources::LoadText("settings");
  if (!text) return {};
  Value root = Value::ParseJson(*text);
  const Value* v = root["ads"]["appOpen"].Find(key);
  return v && v->IsString() ? v->AsString() : std::string();
}

}  // namespace

// Creates the manager on first use, which needs an active scene; without one the result is null.
// Awake, not this method, fills instance_.
AppOpenAdManager* AppOpenAdManager::Instance() {
  if (AppOpenAdManager* m = instance_.get()) return m;
  Scene* s = Scene::Active();
  if (!s) return nullptr;
  return s->CreateGameObject("AppOpenAdManager")->AddComponent<AppOpenAdManager>();
}

void AppOpenAdManager::Awake() {
  instance_ = this;
  // An id set on the component wins; the settings are read only for an empty one.
  if (adUnitIdAndroid.empty()) adUnitIdAndroid = ReadUnit("unitIdAndroid");
  if (adUnitIdIos.empty()) adUnitIdIos = ReadUnit("unitIdIos");
  AppOpenAdNetwork::Instance().Initialize(
      [] { Log::Info("[AOA] the app-open ad network is ready"); });
  LoadAd();
}

void AppOpenAdManager::OnDestroy() {
  // If the manager goes while an ad is up, time and music must still come back.
  Freeze(false);
  // A newer manager may have registered itself meanwhile, and its registration must survive this
  // one's end.
  if (instance_.get() == this) instance_ = nullptr;
}

// The callback runs only after a successful load. The network's lambda holds the post box and the
// callback but not `this`, so it can outlive the manager.
void AppOpenAdManager::LoadAd(std::function<void()> callback) {
  Log::Info("[AOA] start load: " + DateTime::Now().ToString(), this);
  startLoad = DateTime::Now();
  auto box = scene()->postBox();
  AppOpenAdNetwork::Instance().Load(
      adUnitIdAndroid, AdOrientation::Portrait, AdRequest{},
      [box, callback](std::shared_ptr<AppOpenAd> loaded, const std::optional<HouseAdError>& error) {
        OnMain(
            [loaded, error, callback](AppOpenAdManager& m) { m.OnLoaded(loaded, error, callback); },
            box);
      });
}

void AppOpenAdManager::OnLoaded(std::shared_ptr<AppOpenAd> loaded,
                                const std::optional<HouseAdError>& error,
                                const std::function<void()>& callback) {
  // A failure leaves `ad` as it was and does not ask again from here; a later ShowAdIfAvailable
  // that finds no ad starts the next load.
  if (error || !loaded) {
    Log::Info(
        "Failed to load the ad. (reason: " + (error ? error->message : std::string("none")) + ")",
        this);
    return;
  }
  ad = std::move(loaded);
  if (callback) callback();
}

// When the ad is switched off in the config, not loaded or already showing, this returns without
// keeping or calling the callback. A missing ad only starts a load; it is not shown when that load
// ends.
void AppOpenAdManager::ShowAdIfAvailable(std::function<void()> callback) {
  DataManager* dm = DataManager::InstanceIfAny();
  if (!dm || !dm->GameConfig().isShowAOA) return;
  if (!IsAdAvailable()) {
    LoadAd();
    return;
  }
  if (isShowingAd) return;
  // The request itself marks the ad as showing: the network says so only on
  // a later frame, and a second request before then would show the same ad
  // again, whose failure would end the first one while it is on screen.
  isShowingAd = true;
  auto box = scene()->postBox();
  // Each notification is about one ad: one that is no longer the ad asked to
  // show changes nothing here.
  std::weak_ptr<AppOpenAd> which = ad;
  auto on = [box, which](std::function<void(AppOpenAdManager&)> fn) {
    OnMain(
        [which, fn = std::move(fn)](AppOpenAdManager& m) {
          // The locked pointer also keeps the ad alive until the handler returns, though OnClosed
          // clears `ad` midway. After that, a late notification for the old ad no longer matches
          // and is ignored.
          auto shown = which.lock();
          if (shown && shown == m.ad) fn(m);
        },
        box);
  };
  AppOpenAd::Events ev;
  ev.closed = [on] { on([](AppOpenAdManager& m) { m.OnClosed(); }); };
  ev.failedToPresent = [on](const HouseAdError& e) {
    on([e](AppOpenAdManager& m) { m.OnFailedToPresent(e); });
  };
  ev.presented = [on] { on([](AppOpenAdManager& m) { m.OnPresented(); }); };
  ev.impressionRecorded = [on] { on([](AppOpenAdManager& m) { m.OnImpression(); }); };
  ev.paid = [on](const AdValue& v) { on([v](AppOpenAdManager& m) { m.OnPaid(v); }); };
  ad->SetEvents(std::move(ev));
  // Stored before Show, so it is in place for the first notification. Each show replaces it:
  // CheckThenShow passes none, so the launch callback does not run again for a later ad.
  callbackShowAds = std::move(callback);
  ad->Show();
  Log::Info("[AOA] is show: " + DateTime::Now().ToString(), this);
  double ms = DateTime::Now().SecondsSince(startLoad) * 1000.0;
  Log::Info("[AOA] time to show: " + std::to_string(ms * 0.001), this);
}

void AppOpenAdManager::CheckThenShow() {
  adsPosition = "application_pause";
  ShowAdIfAvailable();
}

// The first return is swallowed, since skipOnApplicationPause starts true. After that, with
// timePlayToShowAds at 30, an absence of 45 seconds asks for an ad and one of 10 does not.
void AppOpenAdManager::OnApplicationPause(bool paused) {
  if (paused) {
    pauseTime = DateTime::Now();
    return;
  }
  if (skipOnApplicationPause) {
    skipOnApplicationPause = false;
    return;
  }
  GameConfig defaults;
  GameConfig* config = AdsManager::gameConfig();
  int interval = (config ? *config : defaults).timePlayToShowAds;
  // Never over another full-screen ad (a desktop window can be left and found
  // again with an ad still up, which a phone's ad screen does not allow).
  if (DateTime::Now().SecondsSince(pauseTime) >= interval && !AdsManager::isShowCheckAOA &&
      !HouseAdPanel::Current())
    CheckThenShow();
  // isShowCheckAOA holds back one return only: it is cleared here whether or not an ad was asked
  // for.
  AdsManager::isShowCheckAOA = false;
}

void AppOpenAdManager::CallBack() {
  // The launch callback runs at the impression and again at the close.
  if (callbackShowAds) {
    // The copy keeps the running function alive if it asks for another show, which would replace
    // callbackShowAds under it.
    auto cb = callbackShowAds;
    cb();
  }
}

void AppOpenAdManager::OnPresented() {
  Log::Info("Displayed app open ad", this);
  isShowingAd = true;
  Freeze(true);
}

void AppOpenAdManager::OnImpression() {
  Log::Info("Recorded ad impression", this);
  AnalyticsManager::LogEvent(Feature_ADS_OPEN_APP{
      .AdsStatus = Feature_ADS_OPEN_APP::STATUS_RESULT::_success, .AdsPosition = adsPosition});
  AttributionHelper::Log(AttributionHelper::eventId::af_ads_open_app);
  CallBack();
}

void AppOpenAdManager::OnClosed() {
  Log::Info("Closed app open ad", this);
  // The state is cleared and the next load started before CallBack, so a callback that asks for an
  // ad again meets a manager that is no longer showing one.
  ad = nullptr;
  isShowingAd = false;
  Freeze(false);
  LoadAd();
  CallBack();
}

void AppOpenAdManager::OnFailedToPresent(const HouseAdError& error) {
  Log::Info("Failed to present the ad (reason: " + error.message + ")", this);
  ad = nullptr;
  isShowingAd = false;
  Freeze(false);
  LoadAd();
  AnalyticsManager::LogEvent(Feature_ADS_OPEN_APP{
      .AdsStatus = Feature_ADS_OPEN_APP::STATUS_RESULT::_fail, .AdsPosition = adsPosition});
  // A failed show runs the callback too, so whoever waits for the ad can go on.
  CallBack();
}

void AppOpenAdManager::OnPaid(const AdValue& value) {
  Log::Info("Received paid event. (currency: " + value.currencyCode +
                ", value: " + std::to_string(value.valueMicros),
            this);
}

void AppOpenAdManager::Freeze(bool on) {
  // Without this check a second Freeze(true) would save the scale 0 as timeScaleBefore_, and the
  // game would stay stopped after the ad. It also keeps Freeze(false) from resuming music that was
  // not paused here.
  if (on == frozen_) return;
  frozen_ = on;
  AudioSource* music = MusicManager::AudioSourceReal();
  if (on) {
    timeScaleBefore_ = Time::timeScale();
    Time::timeScale(0);
    if (music) music->Pause();
  } else {
    Time::timeScale(timeScaleBefore_);
    if (music) music->UnPause();
  }
}

}  // namespace hs
