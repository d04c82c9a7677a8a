#pragma once
// UIPopupHint: the text of a hint. Hint 0 of stage Cat reads "Hint_Cat";
// hint n >= 1 reads "Hint_Cat_" + (n + 1).
//
// Scene fields: btnClose (Button), txtVictory (Text: the hint's text).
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
  std::string stringLanguage;

  static std::string HintKey(const std::string& stageName, int index);
  void Show(int index);
  void Refresh();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int languageListener_ = 0;
  bool started_ = false;
};

}  // namespace hs
