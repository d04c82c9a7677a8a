/*
 * Reads the pressed pointer in screen pixels and converts such a point to world space; a caller
 * that keeps the Vec3 between frames still has the last point after release.
 */
#include "game/level/LevelPointer.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace hs {

void TrackPointer(RuntimePlatform platform, Vec3& position) {
  bool mobile = platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
  // GetTouch(0) is read only once the count shows that a touch exists.
  if (mobile && Input::touchCount() > 0) {
    Vec2 t = Input::GetTouch(0).position;
    position = Vec3(t.x, t.y, 0);
  } else if (!mobile && Input::GetMouseButton(0)) {
    Vec3 m = Input::mousePosition();
    position = Vec3(m.x, m.y, 0);
  }
}

Vec3 PointerToWorld(Vec3 screen) {
  if (Camera* cam = Camera::main()) return cam->ScreenToWorldPoint(screen);
  Vec2 w = Camera::MainView(Screen::width(), Screen::height()).PixelToWorld(screen.xy());
  return {w.x, w.y, screen.z};
}

}  // namespace hs
