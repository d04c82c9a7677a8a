/*
 * Keeps a Toggle, its stored value and its two looks in step. Awake restores the value before
 * Start adds this component's listener, so restoring neither saves nor clicks, and Start shows the
 * looks itself. Later changes, by touch or by code, reach OnValueChanged through that listener.
 */
#include "game/ui/UIToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/UISound.h"

namespace hs {

namespace {
Ref<UIToggle>& Instance() {
  static Ref<UIToggle> r;
  return r;
}
}  // namespace

UIToggle* UIToggle::instance() { return Instance().get(); }

bool UIToggle::isOn() const { return toggle && toggle->isOn(); }

void UIToggle::isOn(bool value) {
  if (toggle) toggle->isOn(value);
}

void UIToggle::OnChangedAction(std::function<void(bool)> action) {
  if (toggle && action) toggle->onValueChanged.AddListener(std::move(action));
}

void UIToggle::Awake() {
  Instance() = this;
  if (!toggle) toggle = GetComponent<Toggle>();
  if (toggle && autoSaveLoad) {
    // The state set in the scene is the default while nothing is stored; a stored number other
    // than 1 reads as off.
    int stored = PlayerPrefs::GetInt(gameObject()->name(), toggle->isOn() ? 1 : 0);
    toggle->isOn(stored == 1);
  }
}

void UIToggle::Start() {
  if (toggle) {
    Ref<UIToggle> self(this);
    toggle->onValueChanged.AddListener([self](bool on) {
      if (self) self->OnValueChanged(on);
    });
  }
  ShowLooks(isOn());
}

void UIToggle::ShowLooks(bool on) {
  if (toggleOn) toggleOn->SetActive(on);
  if (toggleOff) toggleOff->SetActive(!on);
}

void UIToggle::OnValueChanged(bool on) {
  const std::string& key = gameObject()->name();
  if (autoSaveLoad) {
    PlayerPrefs::SetInt(key, on ? 1 : 0);
    PlayerPrefs::Save();
  }
  UISound::Play("Button");
  ShowLooks(on);
  Log::Info(key + " " + (on ? "True" : "False"), this);
}

}  // namespace hs
