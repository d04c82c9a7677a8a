#pragma once
// EffectManager: switches the win effect on when the victory popup opens.
//
// Scene fields: efxWin (object).
// The last EffectManager made is the one SpawnEfxWin uses.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace hs {

class EffectManager : public Component {
  HS_COMPONENT(EffectManager)

 public:
  Ref<GameObject> efxWin;

  static EffectManager* instance() { return instance_.get(); }
  // Makes the registered instance's efxWin active; nothing without one.
  static void SpawnEfxWin();

 protected:
  void Awake() override { instance_ = this; }

 private:
  static inline Ref<EffectManager> instance_;
};

}  // namespace hs
