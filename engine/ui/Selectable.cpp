/*
 * Turns pointer and interactable flags into one selection state and tints the target graphic to
 * match. The event handlers and setters change flags and call Refresh, which asks Compute for the
 * state and acts only when it differs from the one last applied. Update repeats this each frame,
 * and derived controls hook in through OnStateChanged.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace hs {

Graphic* Selectable::targetGraphic() const {
  // Nothing set: the graphic on this object.
  if (targetGraphic_) return targetGraphic_.get();
  return GetComponent<Graphic>();
}

void Selectable::targetGraphic(Graphic* g) { targetGraphic_ = g; }

void Selectable::interactable(bool v) {
  if (interactable_ == v) return;
  interactable_ = v;
  // Drops a held press, so the control does not come back pressed when it is switched on again.
  if (!v) pointerDown_ = false;
  if (isActiveAndEnabled()) Refresh(false);
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::EffectOn(gameObject()).interactable;
}

Selectable::SelectionState Selectable::Compute() const {
  // The order is the priority: disabled wins over the pointer. A press that slides off the control
  // shows Normal, and shows Pressed again if it returns before the release.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Refresh(bool instant) {
  SelectionState s = Compute();
  // Update calls this each frame; without the early return the fade would start over every time.
  if (stateApplied_ && s == state_ && !instant) return;
  state_ = s;
  stateApplied_ = true;
  if (transition == Transition::ColorTint) {
    if (Graphic* g = targetGraphic()) {
      Color c = colors.normalColor;
      switch (s) {
        case SelectionState::Highlighted:
          c = colors.highlightedColor;
          break;
        case SelectionState::Pressed:
          c = colors.pressedColor;
          break;
        case SelectionState::Disabled:
          c = colors.disabledColor;
          break;
        default:
          break;
      }
      c = c * colors.colorMultiplier;
      g->CrossFadeColor(c, instant ? 0.f : colors.fadeDuration, true);
    }
  }
  OnStateChanged(s, instant);
}

void Selectable::OnEnable() {
  // Forgets the applied state so the look is set again, at once and without a fade, even if the
  // state is the same.
  stateApplied_ = false;
  Refresh(true);
}

void Selectable::OnDisable() {
  pointerDown_ = false;
  pointerInside_ = false;
  // Leaves the graphic in its normal colour, since no Update will correct the tint while the
  // control is off.
  if (transition == Transition::ColorTint)
    if (Graphic* g = targetGraphic()) g->CrossFadeColor(colors.normalColor, 0, true);
}

// The interactable switch of an opacity group above can change at any time.
void Selectable::Update() { Refresh(false); }

void Selectable::OnPress(PointerEventData&) {
  if (!IsInteractable()) return;
  pointerDown_ = true;
  Refresh(false);
}
void Selectable::OnRelease(PointerEventData&) {
  pointerDown_ = false;
  Refresh(false);
}
void Selectable::OnHoverEnter(PointerEventData&) {
  pointerInside_ = true;
  Refresh(false);
}
void Selectable::OnHoverExit(PointerEventData&) {
  pointerInside_ = false;
  Refresh(false);
}

}  // namespace hs
