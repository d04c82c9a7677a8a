#include "game/screens/LocalizationSetup.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/platform/PlayerPrefs.h"

namespace hs {

void LocalizationSetup::Awake() {
  // Without its table the game would show keys for every text.
  if (!Localization::Read("Localization")) {
    Log::Error("[LocalizationSetup] The game stops: its text table cannot be read");
    Application::Fail(1);
    return;
  }
  // A stored name the table does not offer (an edited or damaged preferences
  // file) would leave the game without a flag or a highlighted row: start in
  // English instead.
  std::string stored = PlayerPrefs::GetString(CurrentLanguage);
  if (PlayerPrefs::HasKey(CurrentLanguage) &&
      (Localization::HasLanguage(stored) || Localization::Languages().empty())) {
    Localization::Language(stored);
  } else {
    // The start's first save takes it along: the default needs no write of its own.
    Localization::Language(Localization::kDefaultLanguage);
    PlayerPrefs::SetString(CurrentLanguage, Localization::Language());
  }
}

void LocalizationSetup::SetLocalization(const std::string& localization) { Choose(localization); }

void LocalizationSetup::Choose(const std::string& language) {
  Localization::Language(language);
  PlayerPrefs::SetString(CurrentLanguage, Localization::Language());
  PlayerPrefs::Save();
}

}  // namespace hs
