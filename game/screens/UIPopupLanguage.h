#pragma once
// UIPopupLanguage: the list of languages, one LanguageObj row per language
// made from the row template under languageGroup before the first frame.
//
// Scene fields: btnBack (Button), languageObj (the row template),
// languageGroup (where the rows go), count (rows; 10).
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/UICore.h"

namespace hs {

class Button;
class LanguageObj;
class Transform;

class UIPopupLanguage : public UICore {
  HS_COMPONENT(UIPopupLanguage)

 public:
  Ref<Button> btnBack;
  Ref<LanguageObj> languageObj;
  Ref<Transform> languageGroup;
  int count = 10;
  std::vector<Ref<LanguageObj>> languageObjs;

  // Makes the rows (once; the first frame does it otherwise).
  void Build();
  void Back();
  void OnBack() override { Back(); }

 protected:
  void Start() override;

 private:
  bool built_ = false;
};

}  // namespace hs
