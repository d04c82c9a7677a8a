/*
 * Shows the hint text of the current stage. Show turns the stage name and hint number into a
 * localisation key, and Refresh looks the text up from that stored key, so a language change can
 * redraw it without knowing the hint.
 */
#include "game/screens/UIPopupHint.h"

#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/data/DataManager.h"

namespace hs {

std::string UIPopupHint::HintKey(const std::string& stageName, int index) {
  std::string key = "Hint_" + stageName;
  if (index >= 1) key += "_" + std::to_string(index + 1);
  return key;
}

void UIPopupHint::Start() {
  if (started_) return;
  started_ = true;
  if (btnClose)
    btnClose->onClick.AddListener([this] {
      SoundManager::Play("Button");
      Hide();
    });
  languageListener_ = Localization::AddOnLanguageChanged([this] { Refresh(); }, this);
}

void UIPopupHint::OnDestroy() {
  Localization::RemoveOnLanguageChanged(languageListener_);
  languageListener_ = 0;
}

void UIPopupHint::Show(int index) {
  // Called by hand so the listeners exist even before the engine's own Start; started_ turns the
  // second call into a no-op.
  Start();
  UICore::Show();
  DataManager* d = DataManager::InstanceIfAny();
  auto current = d ? d->CurrentStage() : nullptr;
  std::string name;
  if (current && d->StagesAsset())
    if (auto stage = d->StagesAsset()->StageStatus(current->index)) name = stage->name;
  stringLanguage = HintKey(name, index);
  Refresh();
}

void UIPopupHint::Refresh() {
  if (txtVictory && !stringLanguage.empty())
    txtVictory->text(Localization::Localize(stringLanguage));
}

}  // namespace hs
