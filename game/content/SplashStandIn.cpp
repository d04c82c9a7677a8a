/*
 * Turns the data-loaded callback into a single SplashHide event, at once or after a delay.
 */
#include "game/content/SplashStandIn.h"

#include "engine/tween/Tweens.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"

namespace hs {

void SplashStandIn::Awake() {
  DataManager::AddOnDataLoaded([this] { OnDataLoaded(); }, this);
}

void SplashStandIn::OnDataLoaded() {
  if (delay <= 0) {
    Post();
    return;
  }
  // The component may be gone when the delay ends, so the callback checks a Ref.
  Ref<SplashStandIn> self(this);
  tween::DelayedCall(
      delay,
      [self] {
        if (self) self->Post();
      },
      /*unscaled=*/true);
}

void SplashStandIn::Post() {
  // Data loaded a second time must not post again.
  if (posted) return;
  posted = true;
  EventDispatcher::Instance()->PostEvent(EventID::SplashHide);
}

}  // namespace hs
