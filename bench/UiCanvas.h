/*
 * Builds a fixed UI tree for drawing tests: one scaled canvas root, ten panels below it, and in
 * every panel a title and fourteen rows. Each rectangle under the root is made through Rt, so
 * parents must exist before their children. The returned count is kept while building and includes
 * the root: 1 + 10 * (2 + 14 * 2) = 301.
 */
#pragma once
// The 300-element canvas of the UI benchmarks: ten panels, each a column of a
// title and rows (an image and a label), with buttons.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace hs::bench {

inline RectTransform* Rt(Scene& s, const std::string& name, Transform* parent) {
  return s.CreateGameObject(name, parent)->AddComponent<RectTransform>();
}

// Returns the number of UI elements (objects with a rectangle) made.
inline int BuildCanvas(Scene& scene) {
  GameObject* root = scene.CreateGameObject("Canvas");
  root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>();
  int count = 1;
  for (int p = 0; p < 10; ++p) {
    RectTransform* panel = Rt(scene, "Panel" + std::to_string(p), root->transform());
    // Two columns of five: p % 2 picks the column and the integer p / 2 the row. Panel 3 lands at
    // x = 560, y = 395; the last panel ends at 1060 by 1880, inside 1080 x 1920.
    panel->Set({0, 0}, {0, 0}, {0, 0}, {500, 360}, {20.f + (p % 2) * 540, 20.f + (p / 2) * 375});
    panel->gameObject()->AddComponent<Image>()->spriteSource("shape:roundrect");
    panel->GetComponent<Image>()->type = Image::Type::Sliced;
    auto* g = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    g->padding = {10, 10, 10, 10};
    g->spacing = 4;
    g->childControlWidth = g->childControlHeight = true;
    g->childForceExpandHeight = false;
    RectTransform* title = Rt(scene, "Title", panel->transform());
    title->gameObject()->AddComponent<Text>()->text("Panel " + std::to_string(p + 1));
    count += 2;
    for (int r = 0; r < 14; ++r) {
      RectTransform* row = Rt(scene, "Row", panel->transform());
      row->gameObject()->AddComponent<Image>()->color({0.9f, 0.8f, 0.6f, 1});
      if (r % 3 == 0) row->gameObject()->AddComponent<Button>();
      auto* e = row->gameObject()->AddComponent<LayoutElement>();
      e->preferredHeight = 20;
      RectTransform* label = Rt(scene, "Label", row->transform());
      // Corners at 0 and 1 with no extra size stretch the label over its whole row.
      label->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
      auto* t = label->gameObject()->AddComponent<Text>();
      // Numbers run on across panels, 1 to 140; the first row of the second panel is 15.
      t->text("Level " + std::to_string(p * 14 + r + 1));
      t->fontSize(16);
      t->raycastTarget(false);
      count += 2;
    }
  }
  return count;
}

}  // namespace hs::bench
