#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "game/ui/UIAnimStatus.h"

namespace hs {

class UIAnimation;

// Base of the game's popups and screens: finds the panel's UIAnimation and
// shows it with playback (a slide-in comes from its hide edge) or hides it.
class UICore : public Component {
  HS_COMPONENT(UICore)

 public:
  UICore() = default;
  UICore(const UICore&) = default;

  Ref<UIAnimation> anim;

  virtual void Show(std::function<void()> onDone = nullptr);
  virtual void Hide();
  UIAnimStatus state() const;

 protected:
  // Derived classes that override it call the base first.
  void Awake() override;
};

}  // namespace hs
