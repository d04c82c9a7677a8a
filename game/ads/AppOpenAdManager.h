#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/DateTime.h"
#include "engine/services/AppOpenAdNetwork.h"

namespace hs {

// Shows a full-screen app-open ad at launch over the splash (the screen flow
// asks for it) and when the player comes back after being away for at least
// the ad interval. Keeps at most one loaded ad and loads the next one as soon
// as the current one is used up. Its own ad network, apart from mediation.
class AppOpenAdManager : public Component {
  HS_COMPONENT(AppOpenAdManager)

 public:
  // Scene settings (filled from content/settings.json, "ads" / "appOpen").
  std::string adUnitIdAndroid;
  std::string adUnitIdIos;  // carried, not used

  static AppOpenAdManager* Instance();
  static AppOpenAdManager* InstanceIfAny() { return instance_.get(); }

  bool IsAdAvailable() const { return ad != nullptr; }
  void LoadAd(std::function<void()> callback = {});
  void ShowAdIfAvailable(std::function<void()> callback = {});
  void CheckThenShow();

  std::shared_ptr<AppOpenAd> ad;
  bool isShowingAd = false;
  std::string adsPosition;
  DateTime pauseTime = DateTime::MinValue();
  bool skipOnApplicationPause = true;
  DateTime startLoad = DateTime::MinValue();
  std::function<void()> callbackShowAds;

  void OnApplicationPause(bool paused) override;

  static void ResetStatics() { instance_ = nullptr; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnLoaded(std::shared_ptr<AppOpenAd> loaded, const std::optional<HouseAdError>& error,
                const std::function<void()>& callback);
  void OnPresented();
  void OnImpression();
  void OnClosed();
  void OnFailedToPresent(const HouseAdError& error);
  void OnPaid(const AdValue& value);
  void Freeze(bool on);
  void CallBack();

  // The game freezes under the ad as it would on a phone, where the ad covers
  // the game's screen and pauses it.
  bool frozen_ = false;
  float timeScaleBefore_ = 1;

  static inline Ref<AppOpenAdManager> instance_;
};

}  // namespace hs
