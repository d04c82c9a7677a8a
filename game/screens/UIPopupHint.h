#pragma once
// UIPopupHint: the text of a hint. Hint 0 of stage Cat reads "Hint_Cat";
// hint n >= 1 reads "Hint_Cat_" + (n + 1).
// A player short of points for a hint is told here what a hint costs and what
// an ad gives (the offer); its watch button plays the ad, and the hint paid
// with the points it earned then takes the offer's place.
//
// Scene fields: btnClose (Button), txtVictory (Text: the hint's text),
// btnWatch (Button, shown only with the offer), txtWatch (Text on it).
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/UICore.h"

namespace hs {

class Button;
class Text;

class UIPopupHint : public UICore {
  HS_COMPONENT(UIPopupHint)

 public:
  Ref<Button> btnClose;
  Ref<Text> txtVictory;
  Ref<Button> btnWatch;
  Ref<Text> txtWatch;
  std::string stringLanguage;

  // The key of the offer's text: {0} the hint's price, {1} the points an ad gives.
  static constexpr const char* kOfferKey = "UI_HintOffer";

  static std::string HintKey(const std::string& stageName, int index);
  void Show(int index);
  // The offer: `watch` runs on the watch button.
  void ShowOffer(int price, int reward, std::function<void()> watch);
  bool IsOffer() const { return offer_; }
  // No ad to play: the watch button shakes.
  void ShakeWatch();
  void Refresh();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowButtons(bool offer);
  int languageListener_ = 0;
  bool started_ = false;
  bool offer_ = false;
  int price_ = 0;
  int reward_ = 0;
  std::function<void()> watch_;
};

}  // namespace hs
