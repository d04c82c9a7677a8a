#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIManager.h"
#include "tests/support/HeadlessWorld.h"

namespace hs::test {

// The UI root of the game: a 1080 x 1920 canvas carrying UIManager.
class UiFixture : public HeadlessWorld {
 protected:
  void SetUp() override {
    UIManager::ResetStatics();
    Screen::SetSize(1080, 1920);
    root = Create("UI");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    manager = root->AddComponent<UIManager>();
  }
  void TearDown() override { UIManager::ResetStatics(); }

  // A full-screen panel under `parent` (the root by default).
  UIAnimation* Panel(const std::string& name, Transform* parent = nullptr,
                     Vec2 size = {1080, 1920}) {
    GameObject* g = Create(name, parent ? parent : root->transform());
    g->AddComponent<RectTransform>()->sizeDelta(size);
    return g->AddComponent<UIAnimation>();
  }
  // Records the statuses a panel goes through.
  static std::shared_ptr<std::vector<int>> Watch(UIAnimation* a) {
    auto seen = std::make_shared<std::vector<int>>();
    a->OnStatusChanged.AddListener(
        [seen](UIAnimStatus s) { seen->push_back(static_cast<int>(s)); });
    return seen;
  }

  GameObject* root = nullptr;
  UIManager* manager = nullptr;
};

}  // namespace hs::test
