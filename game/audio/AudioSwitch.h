#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace hs {

// How the audio managers see one of the settings switches (music, sound,
// vibration): whether it is there, whether it is on, and its changes. The
// switch keeps its own state in the stored preferences, as an int (1 on, 0
// off) under the name of its scene object.
class AudioSwitch {
 public:
  AudioSwitch() = default;
  explicit AudioSwitch(GameObject* toggleObject) : object_(toggleObject) {}

  GameObject* object() const { return object_.get(); }
  void object(GameObject* o) { object_ = o; }

  // A switch is set and still alive.
  bool IsSet() const { return static_cast<bool>(object_); }
  // On when nothing has been stored yet.
  bool IsOn() const;
  // Calls `fn` with the new state on each change of the switch.
  void OnChanged(std::function<void(bool)> fn) const;

 private:
  Ref<GameObject> object_;
};

}  // namespace hs
