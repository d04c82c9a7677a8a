/*
 * Activates the win effect through the instance registered in Awake.
 */
#include "game/level/EffectManager.h"

namespace hs {

void EffectManager::SpawnEfxWin() {
  EffectManager* m = instance_.get();
  if (m && m->efxWin) m->efxWin->SetActive(true);
}

}  // namespace hs
