#include "game/screens/UISetting.h"

#include "engine/core/Application.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/EventDispatcher.h"
#include "game/screens/LanguageObj.h"

namespace hs {

std::string UISetting::VersionLabel(const std::string& version) {
  std::string out;
  for (char c : version)
    if (c != '.') out += c;
  return out;
}

void UISetting::Start() {
  if (txtAppVersion) txtAppVersion->text(VersionLabel(Application::version()));
  if (btnBack) btnBack->onClick.AddListener([this] { Back(); });
  if (btnLanguage) btnLanguage->onClick.AddListener([this] { Language(); });
  if (btnHome) btnHome->onClick.AddListener([this] { Home(); });
  // Any change of language, also one not made from the list, moves the flag.
  languageListener_ = Localization::AddOnLanguageChanged([this] { ShowFlag(); }, this);
  ShowFlag();
}

void UISetting::OnEnable() {
  EventDispatcher::Instance()->RegisterListener(
      EventID::ChangeLanguage, EventHandler::Bind<&UISetting::OnChangeLanguage>(this));
  // The language may have changed while the popup was closed.
  ShowFlag();
}

void UISetting::OnDisable() {
  if (EventDispatcher* bus = EventDispatcher::InstanceIfAny())
    bus->RemoveListener(EventID::ChangeLanguage,
                        EventHandler::Bind<&UISetting::OnChangeLanguage>(this));
}

void UISetting::OnDestroy() {
  Localization::RemoveOnLanguageChanged(languageListener_);
  languageListener_ = 0;
}

void UISetting::ShowFlag() {
  if (currentLanguageImg && languageObj)
    currentLanguageImg->spriteSource(languageObj->getImgByLanguage());
}

void UISetting::Back() {
  // Once: a second tap (or back key) while it leaves would close what is under it.
  if (!IsUp()) return;
  SoundManager::Play("Button");
  EventDispatcher::Instance()->PostEvent(EventID::HideSetting);
}

void UISetting::Language() {
  SoundManager::Play("Button");
  EventDispatcher::Instance()->PostEvent(EventID::ShowLanguage);
}

void UISetting::Home() {
  if (!IsUp()) return;
  SoundManager::Play("Button");
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->PostEvent(EventID::HideSetting);
  bus->PostEvent(EventID::ShowListLevel);
}

}  // namespace hs
