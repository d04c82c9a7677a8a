#pragma once
// LanguageObj: one row of the language list (and, in settings, the list that
// gives the current language's flag). Pressing the row switches the game to
// its language, stores the choice and posts ChangeLanguage.
//
// Scene fields: listLanguage ([{language, spr}]), notSelected / selected
// (sprite sources of the row background), btn (Button), txt (Text), flag (Image).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hs {

class Button;
class Image;
class Text;

struct LanguageData {
  std::string language;  // the service's name, also the key of its display name
  std::string spr;       // the flag's sprite source
};

class LanguageObj : public Component {
  HS_COMPONENT(LanguageObj)

 public:
  std::vector<LanguageData> listLanguage;
  std::string notSelected;
  std::string selected;
  Ref<Button> btn;
  Ref<Text> txt;
  Ref<Image> flag;
  int index = 0;
  std::string stringLanguage;

  void Init(int index);
  void UpdateStatus();
  // The flag of the current language (empty when it has none).
  std::string getImgByLanguage() const;
  void Press();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int languageListener_ = 0;
};

}  // namespace hs
