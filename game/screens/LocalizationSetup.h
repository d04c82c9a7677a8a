#pragma once
// LocalizationSetup: loads the localisation table when the scene starts and
// restores the language stored under "CurrentLanguage" (English, stored, on
// the first start).
#include <string>

#include "engine/core/Component.h"

namespace hs {

class LocalizationSetup : public Component {
  HS_COMPONENT(LocalizationSetup)

 public:
  static constexpr const char* CurrentLanguage = "CurrentLanguage";

  // Sets the language and stores it.
  void SetLocalization(const std::string& localization);
  // Sets the language and stores the service's current language (a row press).
  static void Choose(const std::string& language);

 protected:
  void Awake() override;
};

}  // namespace hs
