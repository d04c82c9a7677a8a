#pragma once
// LocalizationText: keeps a fixed label in the current language: the text of
// `localizationID`, upper case when `isUpper`, on the label's UI text (or, on
// a world label, its text mesh), refreshed on every language change.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hs {

class Text;
class TextMesh;

class LocalizationText : public Component {
  HS_COMPONENT(LocalizationText)

 public:
  std::string localizationID;
  bool isUpper = false;
  Ref<Text> txtObj;
  Ref<TextMesh> txtMeshObj;

  void Refresh();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  int languageListener_ = 0;
};

}  // namespace hs
