#pragma once
// ScreenFlowStandIn: the screen flow the game screens need until the full one
// lands: fills the splash's loading bar over `totalLoadTime` seconds once the
// save data is loaded, then hides the splash and posts SplashHide; turns the
// bus events into the panels' Show and Hide (settings, language, victory on
// the frame after FinishLevel, hint on HintTextContent, the rating popup once
// after level showRateLevel, the internet popup on InternetConnection). With
// no level map in the scene, ShowListLevel is answered with HideListLevel so
// that the level does not stay masked.
//
// Scene fields: splash, victory, hint, setting, language, rate, internet
// (the panels); totalLoadTime (seconds, 7).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/EventPayload.h"

namespace hs {

class UISplash;
class UIPopupVictory;
class UIPopupHint;
class UISetting;
class UIPopupLanguage;
class UIPopupRate;
class UIPopupInternet;

class ScreenFlowStandIn : public Component {
  HS_COMPONENT(ScreenFlowStandIn)

 public:
  Ref<UISplash> splash;
  Ref<UIPopupVictory> victory;
  Ref<UIPopupHint> hint;
  Ref<UISetting> setting;
  Ref<UIPopupLanguage> language;
  Ref<UIPopupRate> rate;
  Ref<UIPopupInternet> internet;
  float totalLoadTime = 7;

  bool isSplashLoading = false;
  float time = 0;

  void HideSplash();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnDataLoaded();
  void ShowListLevel(const EventPayload&);
  void ShowSetting(const EventPayload&);
  void HideSetting(const EventPayload&);
  void ShowLanguage(const EventPayload&);
  void HideLanguage(const EventPayload&);
  void FinishLevel(const EventPayload& p);
  void HintTextContent(const EventPayload& p);
  void InternetConnection(const EventPayload& p);
};

}  // namespace hs
