#include "game/core/SelfRecycle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/ObjectPool.h"

namespace hs {

void SelfRecycle::OnEnable() { currentTime = timeExist; }

// After the frame's own work, so a copy lives out its last frame.
void SelfRecycle::LateUpdate() {
  currentTime -= Time::deltaTime();
  if (currentTime <= 0 && gameObject()->activeSelf()) ObjectPool::Recycle(gameObject());
}

}  // namespace hs
