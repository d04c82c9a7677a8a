#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "game/ui/UIAnimStatus.h"

namespace hs {

class UIAnimation;
class Scene;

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
  // The back key (Escape, the phone's back button) on this panel while it is
  // the top one: hides it unless the panel knows better.
  virtual void OnBack() { Hide(); }
  // Up on screen: shown or showing, active, and no hide asked for since.
  bool IsUp() const;
  // Order of the last show among all panels (0: never shown).
  uint64_t shownAt = 0;
  // The panel shown last that is still up, or null.
  static UICore* Top(Scene& scene);

 protected:
  // Derived classes that override it call the base first.
  void Awake() override;
  // For a Show override that runs the animation itself: counts the panel as
  // shown now (the back key's order) with no hide pending.
  void MarkShown();

 private:
  bool hidePending_ = false;
};

}  // namespace hs
