/*
 * A retry plays the click and checks the network; the event goes out only on success, so a failed
 * try leaves everything as it was.
 */
#include "game/screens/UIPopupInternet.h"

#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Util.h"

namespace hs {

void UIPopupInternet::Start() {
  if (btnRetry) btnRetry->onClick.AddListener([this] { CheckInternet(); });
}

void UIPopupInternet::CheckInternet() {
  SoundManager::Play("Button");
  if (Util::InternetConnection())
    EventDispatcher::Instance()->PostEvent(EventID::InternetConnection, true);
}

}  // namespace hs
