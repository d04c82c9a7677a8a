#pragma once
// UISetting: the settings popup: the app version (dots removed), the current
// language's flag, and buttons back to the game, to the language list and to
// the level map. The music, sound and vibration switches sit in it too (their
// own components).
//
// Scene fields: btnBack, btnLanguage, btnHome (Button); txtAppVersion (Text);
// languageObj (LanguageObj, for the flags); currentLanguageImg (Image).
#include <string>

#include "engine/core/Object.h"
#include "game/core/EventPayload.h"
#include "game/ui/UICore.h"

namespace hs {

class Button;
class Text;
class Image;
class LanguageObj;

class UISetting : public UICore {
  HS_COMPONENT(UISetting)

 public:
  Ref<Button> btnBack;
  Ref<Button> btnLanguage;
  Ref<Button> btnHome;
  Ref<Text> txtAppVersion;
  Ref<LanguageObj> languageObj;
  Ref<Image> currentLanguageImg;

  // "1.2.3" -> "123".
  static std::string VersionLabel(const std::string& version);
  void ShowFlag();
  void Back();
  void Language();
  void Home();
  void OnBack() override { Back(); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnChangeLanguage(const EventPayload&) { ShowFlag(); }
  int languageListener_ = 0;
};

}  // namespace hs
