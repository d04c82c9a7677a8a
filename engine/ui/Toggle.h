#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace hs {

// An on/off switch: a click flips it; every change notifies onValueChanged.
// Its `graphic` (a check mark) is shown while on.
class Toggle : public Selectable, public IClickHandler {
  HS_COMPONENT(Toggle)

 public:
  enum class ToggleTransition { None = 0, Fade = 1 };

  bool isOn() const { return isOn_; }
  void isOn(bool v) { Set(v, true); }
  void SetIsOnWithoutNotify(bool v) { Set(v, false); }

  UIEvent<bool> onValueChanged;
  ToggleTransition toggleTransition = ToggleTransition::Fade;
  Ref<Graphic> graphic;

  void OnClick(PointerEventData& e) override;

 protected:
  void OnEnable() override;

 private:
  void Set(bool v, bool notify);
  void ShowGraphic(bool instant);
  bool isOn_ = true;
};

}  // namespace hs
