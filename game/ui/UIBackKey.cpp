/*
 * Polls for Escape in Update and hands each press to the OnBack of the panel that UICore::Top
 * picks.
 */
#include "game/ui/UIBackKey.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/ui/UICore.h"

namespace hs {

bool UIBackKey::Back(Scene& scene) {
  UICore* top = UICore::Top(scene);
  if (!top) return false;
  top->OnBack();
  return true;
}

void UIBackKey::Update() {
  if (Input::GetKeyDown(KeyCode::Escape))
    if (Scene* s = scene()) Back(*s);
}

}  // namespace hs
