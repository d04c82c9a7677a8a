#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace hs {

// A pressable control: a press released over it, while interactable, runs onClick.
class Button : public Selectable, public IClickHandler {
  HS_COMPONENT(Button)

 public:
  UIEvent<> onClick;

  void OnClick(PointerEventData& e) override;
  // Runs onClick as a click would (when active and interactable).
  void Press();
};

}  // namespace hs
