#include "game/screens/LocalizationSetup.h"

#include "engine/platform/Localization.h"
#include "engine/platform/PlayerPrefs.h"

namespace hs {

void LocalizationSetup::Awake() {
  Localization::Read("Localization");
  // A stored name the table does not offer (an edited or damaged preferences
  // file) would leave the game without a flag or a highlighted row: start in
  // English instead.
  std::string stored = PlayerPrefs::GetString(CurrentLanguage);
  if (PlayerPrefs::HasKey(CurrentLanguage) &&
      (Localization::HasLanguage(stored) || Localization::Languages().empty())) {
    Localization::Language(stored);
  } else {
    Localization::Language(Localization::kDefaultLanguage);
    PlayerPrefs::SetString(CurrentLanguage, Localization::Language());
    PlayerPrefs::Save();
  }
}

void LocalizationSetup::SetLocalization(const std::string& localization) { Choose(localization); }

void LocalizationSetup::Choose(const std::string& language) {
  Localization::Language(language);
  PlayerPrefs::SetString(CurrentLanguage, Localization::Language());
  PlayerPrefs::Save();
}

}  // namespace hs
