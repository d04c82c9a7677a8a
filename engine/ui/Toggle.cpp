/*
 * Holds an on/off value, fades its graphic to match and reports changes, with clicks going through
 * the notifying setter.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace hs {

void Toggle::Set(bool v, bool notify) {
  if (isOn_ == v) return;
  isOn_ = v;
  ShowGraphic(toggleTransition == ToggleTransition::None || !isActiveAndEnabled());
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic(bool instant) {
  if (Graphic* g = graphic.get()) g->CrossFadeAlpha(isOn_ ? 1.f : 0.f, instant ? 0.f : 0.1f, true);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // Snaps, since the value may have changed while disabled.
  ShowGraphic(true);
}

void Toggle::OnClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  isOn(!isOn_);
}

}  // namespace hs
