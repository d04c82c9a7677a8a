#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transient.h"
#include "engine/ui/PointerHandlers.h"

namespace hs {

class Graphic;

// Colours of a control's looks, multiplied into its target graphic.
struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{245 / 255.f, 245 / 255.f, 245 / 255.f, 1};
  Color pressedColor{200 / 255.f, 200 / 255.f, 200 / 255.f, 1};
  Color disabledColor{200 / 255.f, 200 / 255.f, 200 / 255.f, 128 / 255.f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

// Base of the controls (button, toggle, slider, text field): the interactable
// switch, and a tint of the target graphic for the normal, hovered, pressed and
// disabled looks. A control is interactable when its own switch and every
// opacity group above it allow it.
class Selectable : public Component, public IPressHandler, public IHoverHandler {
 public:
  static constexpr const char* kTypeName = "Selectable";

  enum class Transition { None = 0, ColorTint = 1 };
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  Selectable() = default;

  bool interactable() const { return interactable_; }
  void interactable(bool v);
  bool IsInteractable() const;

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Graphic* targetGraphic() const;
  void targetGraphic(Graphic* g);

  SelectionState currentSelectionState() const { return state_; }
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

  void OnPress(PointerEventData& e) override;
  void OnRelease(PointerEventData& e) override;
  void OnHoverEnter(PointerEventData& e) override;
  void OnHoverExit(PointerEventData& e) override;

  // Field access for scene data.
  Ref<Graphic>& targetGraphicRef() { return targetGraphic_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Applies the look of the current state (instant skips the fade).
  void Refresh(bool instant);
  virtual void OnStateChanged(SelectionState /*state*/, bool /*instant*/) {}

 private:
  SelectionState Compute() const;

  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
  TransientValue<SelectionState, SelectionState::Normal> state_;
  TransientValue<bool> stateApplied_;
  TransientValue<bool> pointerInside_, pointerDown_;
};

}  // namespace hs
