/*
 * Runs one language row: Init fills it from listLanguage, Start hooks up the button and the
 * language listener, and UpdateStatus redraws the highlight and the name whenever the language
 * changes.
 */
#include "game/screens/LanguageObj.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"
#include "game/audio/SoundManager.h"
#include "game/core/EventDispatcher.h"
#include "game/screens/LocalizationSetup.h"

namespace hs {

void LanguageObj::Init(int i) {
  index = i;
  // An index outside the list is stored but leaves the rest of the row as it was.
  if (i < 0 || i >= static_cast<int>(listLanguage.size())) return;
  const LanguageData& d = listLanguage[static_cast<size_t>(i)];
  if (flag) flag->spriteSource(d.spr);
  stringLanguage = d.language;
  if (txt) txt->text(ToUpperUtf8(d.language));
}

void LanguageObj::Start() {
  if (btn) btn->onClick.AddListener([this] { Press(); });
  languageListener_ = Localization::AddOnLanguageChanged([this] { UpdateStatus(); }, this);
  UpdateStatus();
}

void LanguageObj::OnDestroy() {
  // The listener calls into this object, so it must go before the object does.
  Localization::RemoveOnLanguageChanged(languageListener_);
  languageListener_ = 0;
}

void LanguageObj::UpdateStatus() {
  if (btn)
    if (auto* img = btn->GetComponent<Image>())
      img->spriteSource(Localization::Language() == stringLanguage ? selected : notSelected);
  if (txt && !stringLanguage.empty())
    txt->text(ToUpperUtf8(Localization::Localize(stringLanguage)));
}

void LanguageObj::Press() {
  SoundManager::Play("Button");
  // The language is switched before the event is posted, so its listeners already read the new
  // one.
  LocalizationSetup::Choose(stringLanguage);
  EventDispatcher::Instance()->PostEvent(EventID::ChangeLanguage);
}

std::string LanguageObj::getImgByLanguage() const {
  for (const LanguageData& d : listLanguage)
    if (d.language == Localization::Language()) return d.spr;
  return {};
}

}  // namespace hs
