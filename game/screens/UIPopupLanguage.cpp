/*
 * Makes the language rows once by cloning the template, and posts HideLanguage when the player
 * leaves.
 */
#include "game/screens/UIPopupLanguage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"
#include "game/core/EventDispatcher.h"
#include "game/screens/LanguageObj.h"

namespace hs {

void UIPopupLanguage::Start() {
  if (btnBack) btnBack->onClick.AddListener([this] { Back(); });
  Build();
}

void UIPopupLanguage::Back() {
  // Once: a second tap (or back key) while it leaves would close what is under it.
  if (!IsUp()) return;
  SoundManager::Play("Button");
  EventDispatcher::Instance()->PostEvent(EventID::HideLanguage);
}

void UIPopupLanguage::Build() {
  // built_ is set only once both scene references are there, so a call made too early can be
  // repeated.
  if (built_ || !languageObj || !languageGroup) return;
  built_ = true;
  // Never more rows than listed languages: a count of 10 with 7 languages makes 7 rows and logs a
  // warning.
  int n = std::min(count, static_cast<int>(languageObj->listLanguage.size()));
  if (n < count)
    Log::Warning("[UIPopupLanguage] " + std::to_string(count) + " rows asked for, " +
                 std::to_string(n) + " languages listed");
  for (int i = 0; i < n; ++i) {
    GameObject* row = Instantiate(languageObj->gameObject(), languageGroup.get());
    if (!row) continue;
    row->name("Language_" + std::to_string(i));
    row->SetActive(true);
    auto* obj = row->GetComponent<LanguageObj>();
    if (!obj) continue;
    // The row number is the index into the language list.
    obj->Init(i);
    languageObjs.emplace_back(obj);
  }
}

}  // namespace hs
