/*
 * Picks the active scene's main camera and converts points between world units, screen pixels and
 * viewport fractions. main() caches the camera list of one scene and rebuilds it when the scene or
 * its hierarchy version changes. The conversions keep no state: each builds a CameraView from the
 * transform and the current Screen size, and the world-viewport pair goes by way of screen pixels.
 */
#include "engine/render/Camera.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace hs {
namespace {
// A scene is known by its post box: a later scene may reuse a dead one's
// address and reach the same hierarchy version.
struct Cache {
  std::weak_ptr<ScenePostBox> scene;
  uint64_t version = 0;
  std::vector<Ref<Camera>> cameras;  // weak: scenes come and go
};
// Pointers of which neither is ordered before the other share a control block, and the weak
// pointer held here keeps that block from being reused. The expired test also rejects the empty
// pointer the cache starts with.
bool SameScene(const std::weak_ptr<ScenePostBox>& known, const Scene& s) {
  auto box = s.postBox();
  return !known.owner_before(box) && !box.owner_before(known) && !known.expired();
}
Cache& C() {
  static Cache c;
  return c;
}
}  // namespace

Camera* Camera::main() {
  Scene* s = Scene::Active();
  if (!s) return nullptr;
  Cache& c = C();
  if (!SameScene(c.scene, *s) || c.version != s->hierarchyVersion()) {
    c.cameras.clear();
    for (Component* comp : s->ActiveOrder())
      if (auto* cam = dynamic_cast<Camera*>(comp)) c.cameras.push_back(cam);
    c.scene = s->postBox();
    c.version = s->hierarchyVersion();
  }
  Camera* first = nullptr;
  for (const Ref<Camera>& ref : c.cameras) {
    Camera* cam = ref.get();
    // Tested on each call, not at the rebuild, so a camera that has died or been disabled is
    // passed over even while the cached list stands.
    if (!cam || !cam->isActiveAndEnabled()) continue;
    if (cam->gameObject()->CompareTag("MainCamera")) return cam;
    if (!first) first = cam;
  }
  return first;
}

// The cast keeps this from being an integer division: 1080 by 1920 gives 0.5625, not 0.
float Camera::aspect() const { return static_cast<float>(Screen::width()) / Screen::height(); }
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

CameraView Camera::view() const { return view(Screen::width(), Screen::height()); }

CameraView Camera::view(int width, int height) const {
  CameraView v;
  Vec3 p = transform() ? transform()->position() : Vec3{};
  v.center = {p.x, p.y};
  v.orthographicSize = orthographicSize_;
  v.width = width;
  v.height = height;
  return v;
}

CameraView Camera::DefaultView(int width, int height) {
  CameraView v;
  v.width = width;
  v.height = height;
  return v;
}

CameraView Camera::MainView(int width, int height) {
  if (Camera* c = main()) return c->view(width, height);
  return DefaultView(width, height);
}

// With size 5 and a height of 1920 a unit is 192 pixels, so a pixel 192 right of the screen's
// centre lies one unit right of the camera.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec2 w = view().PixelToWorld({screen.x, screen.y});
  float z = transform() ? transform()->position().z : 0;
  return {w.x, w.y, z + screen.z};
}

// Undoes ScreenToWorldPoint, z included: for a camera at z -10, a point at z 0 gets depth 10.
Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec2 p = view().WorldToPixel({world.x, world.y});
  float z = transform() ? transform()->position().z : 0;
  return {p.x, p.y, world.z - z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  return {screen.x / Screen::width(), screen.y / Screen::height(), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  return {viewport.x * Screen::width(), viewport.y * Screen::height(), viewport.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

}  // namespace hs
