#pragma once
#include <functional>

#include "engine/core/Scene.h"
#include "game/core/EventID.h"
#include "game/core/EventPayload.h"

namespace hs {

class ComponentRegistry;
class GameUIManager;
class UICore;

// One popup of the screen flow's table (GameUIManager): the bus event that
// opens it, the one that closes it, and where the screen is. A new popup
// brings its own files, its objects in the game scene, its texts and one row.
// Its events may be numbers of its own header (EventID is fixed-valued, so a
// new popup takes numbers no other event uses; the table refuses a taken one).
struct PopupRow {
  using Screen = std::function<UICore*(GameUIManager&)>;
  using Open = std::function<void(UICore&, const EventPayload&)>;

  EventID show = EventID::None;
  // None: the popup closes itself (its buttons), no event asks it to.
  EventID hide = EventID::None;
  Screen screen;
  // What the show event does; empty: Show, unless it is up already.
  Open open;
  // While the popup is up the level takes no answers: the events that say it
  // came up and went down (the game core counts the popups open between
  // them). Both None: the level plays on under it.
  struct Covers {
    EventID up = EventID::None;
    EventID down = EventID::None;
  };
  Covers coversLevel;
  // The popup's component types for scene files (its own Register function);
  // empty when they are registered elsewhere.
  void (*components)(ComponentRegistry&) = nullptr;

  // The first T of the flow's scene, active or not.
  template <class T>
  static Screen InScene() {
    return [](GameUIManager& flow) -> UICore* {
      Scene* s = SceneOf(flow);
      return s ? s->FindObjectOfType<T>(true) : nullptr;
    };
  }
  static Scene* SceneOf(GameUIManager& flow);
};

}  // namespace hs
