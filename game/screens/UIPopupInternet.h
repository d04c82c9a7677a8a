#pragma once
// UIPopupInternet: shown while the game finds no network; its retry button
// posts InternetConnection(true) once the connection is back.
//
// Scene fields: btnRetry (Button, optional: bound here; scene data may bind
// CheckInternet instead).
#include "engine/core/Object.h"
#include "game/ui/UICore.h"

namespace hs {

class Button;

class UIPopupInternet : public UICore {
  HS_COMPONENT(UIPopupInternet)

 public:
  Ref<Button> btnRetry;
  void CheckInternet();
  // Back retries: the popup leaves only once the network is back.
  void OnBack() override { CheckInternet(); }

 protected:
  void Start() override;
};

}  // namespace hs
