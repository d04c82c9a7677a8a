/*
 * One popup serves two purposes: Show displays a level's hint, ShowOffer displays the price of a
 * hint with a watch button. Both store a localisation key in stringLanguage and end in Refresh,
 * which writes the text and runs again when the language changes. The offer_ flag decides whether
 * the button works and whether numbers are filled in.
 */
#include "game/screens/UIPopupHint.h"

#include "engine/platform/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/TransformExtend.h"
#include "game/data/DataManager.h"

namespace hs {

// The first hint has no suffix and later ones count from 2: for stage "A", index 0 gives "Hint_A"
// and index 1 gives "Hint_A_2".
std::string UIPopupHint::HintKey(const std::string& stageName, int index) {
  std::string key = "Hint_" + stageName;
  if (index >= 1) key += "_" + std::to_string(index + 1);
  return key;
}

// Show and ShowOffer call this too, so the listeners exist whichever comes first; started_ keeps
// them from being added twice.
void UIPopupHint::Start() {
  if (started_) return;
  started_ = true;
  if (btnClose)
    btnClose->onClick.AddListener([this] {
      SoundManager::Play("Button");
      Hide();
    });
  if (btnWatch)
    btnWatch->onClick.AddListener([this] {
      SoundManager::Play("Button");
      if (offer_ && watch_) watch_();
    });
  ShowButtons(offer_);
  languageListener_ = Localization::AddOnLanguageChanged([this] { Refresh(); }, this);
}

void UIPopupHint::OnDestroy() {
  Localization::RemoveOnLanguageChanged(languageListener_);
  languageListener_ = 0;
}

void UIPopupHint::Show(int index) {
  Start();
  UICore::Show();
  DataManager* d = DataManager::InstanceIfAny();
  auto current = d ? d->CurrentStage() : nullptr;
  std::string name;
  if (current && d->StagesAsset())
    if (auto stage = d->StagesAsset()->StageStatus(current->index)) name = stage->name;
  stringLanguage = HintKey(name, index);
  offer_ = false;
  // Dropping the callback releases whatever the last offer captured.
  watch_ = nullptr;
  ShowButtons(false);
  Refresh();
}

void UIPopupHint::ShowOffer(int price, int reward, std::function<void()> watch) {
  Start();
  UICore::Show();
  offer_ = true;
  price_ = price;
  reward_ = reward;
  watch_ = std::move(watch);
  stringLanguage = kOfferKey;
  // Must follow the assignment of reward_, which the button's label reads.
  ShowButtons(true);
  Refresh();
}

void UIPopupHint::ShowButtons(bool offer) {
  if (btnWatch) btnWatch->gameObject()->SetActive(offer);
  if (txtWatch) txtWatch->text("▶  +" + std::to_string(reward_) + " 🧠");
}

void UIPopupHint::ShakeWatch() {
  if (!btnWatch) return;
  tween::Complete(btnWatch->transform());  // a shake under way ends where it began
  TransformExtend::DoShakeScreen(btnWatch->transform(), 0.4f, 14.f, 0, {});
}

void UIPopupHint::Refresh() {
  if (!txtVictory || stringLanguage.empty()) return;
  std::string text = Localization::Localize(stringLanguage);
  if (offer_) {
    // With price 50 and reward 75, "{0}" becomes 50 and "{1}" becomes 75. Just the first
    // occurrence of each mark is replaced, and a translation lacking one is left as it is.
    for (auto [mark, value] : {std::pair{"{0}", price_}, std::pair{"{1}", reward_}})
      if (size_t at = text.find(mark); at != std::string::npos)
        text.replace(at, 3, std::to_string(value));
  }
  txtVictory->text(text);
}

}  // namespace hs
