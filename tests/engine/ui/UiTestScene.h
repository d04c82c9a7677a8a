#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessWorld.h"

namespace hs::test {

// A 1080 x 1920 screen with one scaled canvas; boxes are placed in canvas
// units, which are screen pixels at this size.
class UiTest : public HeadlessWorld {
 protected:
  void SetUp() override {
    Screen::SetSize(1080, 1920);
    GameObject* root = Create("Canvas");
    canvas = root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
  }

  // A box centred at `centre` (pixels from the bottom left) of `size`.
  RectTransform* Box(const std::string& name, Vec2 centre, Vec2 size, Transform* parent = nullptr,
                     bool image = true) {
    if (!parent) parent = canvas->transform();
    GameObject* g = Create(name, parent);
    auto* r = g->AddComponent<RectTransform>();
    r->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, 0});
    r->transform()->position(Vec3{centre.x, centre.y, 0});
    if (image) g->AddComponent<Image>();
    return r;
  }

  Canvas* canvas = nullptr;
};

}  // namespace hs::test
