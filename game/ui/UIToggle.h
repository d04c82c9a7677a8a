#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace hs {

class Toggle;
class Text;
class GameObject;

// An on/off switch whose state survives restarts: restored from the stored
// preferences when created, saved at once on every change (an int, 1 on / 0
// off, under the name of the switch's scene object), with the click sound and
// one of two looks shown for on and off. The music and vibration services read
// their switches through it.
class UIToggle : public Component {
  HS_COMPONENT(UIToggle)

 public:
  UIToggle() = default;
  UIToggle(const UIToggle&) = default;

  // The switch; the one on the same object when not set.
  Ref<Toggle> toggle;
  // A status label (carried for screens that want one; nothing writes it).
  Ref<Text> status;
  std::string keyOn = "On";
  std::string keyOff = "Off";
  bool autoSaveLoad = true;
  Ref<GameObject> toggleOn;
  Ref<GameObject> toggleOff;

  // The toggle created most recently.
  static UIToggle* instance();

  bool isOn() const;
  // Sets the switch; a change notifies every listener, this one included.
  void isOn(bool value);
  // Adds a listener of the switch's changes.
  virtual void OnChangedAction(std::function<void(bool)> action);
  // This component's reaction to a change: store, click, swap the looks, log.
  virtual void OnValueChanged(bool isOn);
  void Reset() {}
  void UpdateStatus() {}

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowLooks(bool on);
};

}  // namespace hs
