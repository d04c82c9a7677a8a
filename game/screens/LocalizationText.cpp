/*
 * Finds a label component, then writes the localized text to it at start and on each language
 * change until it is destroyed.
 */
#include "game/screens/LocalizationText.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"

namespace hs {

void LocalizationText::Awake() {
  if (!txtObj) txtObj = GetComponent<Text>();
  // The mesh is looked up only when there is no UI text, which Refresh prefers.
  if (!txtObj && !txtMeshObj) txtMeshObj = GetComponent<TextMesh>();
}

void LocalizationText::Start() {
  languageListener_ = Localization::AddOnLanguageChanged([this] { Refresh(); }, this);
  Refresh();
}

void LocalizationText::OnDestroy() {
  Localization::RemoveOnLanguageChanged(languageListener_);
  languageListener_ = 0;
}

void LocalizationText::Refresh() {
  std::string s = Localization::Localize(localizationID);
  if (isUpper) s = ToUpperUtf8(s);
  if (txtObj)
    txtObj->text(std::move(s));
  else if (txtMeshObj)
    txtMeshObj->text(std::move(s));
}

}  // namespace hs
