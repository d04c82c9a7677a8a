/*
 * Sends clicks and direct Press calls through one check, so neither runs onClick while the button
 * is inactive or not interactable.
 */
#include "engine/ui/Button.h"

namespace hs {

void Button::OnClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace hs
