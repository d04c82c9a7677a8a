#include "game/ui/UIBackKey.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/services/HouseAdPanel.h"
#include "game/ui/UICore.h"

namespace hs {

bool UIBackKey::Back(Scene& scene) {
  UICore* top = UICore::Top(scene);
  if (!top) return false;
  top->OnBack();
  return true;
}

void UIBackKey::Update() {
  // A full-screen ad owns the back key: it closes the ad (when the ad allows)
  // and nothing under it. Whichever of us runs first in the frame, the press
  // is not seen twice: the ad uses it up, or is still on screen here.
  if (!Input::GetKeyDown(KeyCode::Escape) || HouseAdPanel::Current()) return;
  if (Scene* s = scene()) Back(*s);
}

}  // namespace hs
