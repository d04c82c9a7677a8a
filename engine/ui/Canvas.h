#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UINodeList.h"

namespace hs {

class RectTransform;
class Scene;
class GameObject;

// A UI root drawn over the world in screen space. A root canvas covers the
// screen: its rectangle is the screen size divided by its scale (the
// CanvasScaler on it decides the scale), and its world units are screen
// pixels with the origin at the bottom left. A nested canvas that overrides
// sorting draws apart from its parent with its own sorting order.
//
// Once a frame (LateUpdate) a root canvas fits itself to the screen and runs
// the layouts under it; drawing and UI presses read the same flattened tree.
class Canvas final : public Component {
  HS_COMPONENT(Canvas)

 public:
  enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

  Canvas() = default;
  Canvas(const Canvas& o)
      : Component(o),
        renderMode(o.renderMode),
        sortingOrder_(o.sortingOrder_),
        overrideSorting_(o.overrideSorting_),
        scaleFactor_(o.scaleFactor_) {}

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder() const { return sortingOrder_; }
  void sortingOrder(int v) { sortingOrder_ = v; }
  bool overrideSorting() const { return overrideSorting_; }
  void overrideSorting(bool v) { overrideSorting_ = v; }
  float scaleFactor() const { return scaleFactor_; }
  void scaleFactor(float v) { scaleFactor_ = v > 0 ? v : 1.f; }

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  RectTransform* rectTransform() const;

  // Root canvases: fits to the screen and runs the layouts now.
  void UpdateCanvas();
  // Root canvases: the flattened tree, rebuilt when the hierarchy changed.
  UINodeList& Nodes();
  // Opacity, clipping and input switches of every node, for this moment.
  void UpdateStates();

  // A run of nodes drawn together, in one sorting order.
  struct Batch {
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    std::vector<int> nodes;
  };
  const std::vector<Batch>& Batches();
  // The scene's hierarchy version when the layouts last ran.
  uint64_t layoutVersion() const { return layoutVersion_; }

  // Every enabled root canvas of the active scene.
  static std::vector<Canvas*> RootCanvases();
  // Batches of every root canvas from back to front.
  struct OrderedBatch {
    Canvas* root;
    const Batch* batch;
  };
  static void DrawOrder(std::vector<OrderedBatch>& out);
  static void ForceUpdateCanvases();
  // Runs the layout of the canvas that holds `object`.
  static void UpdateLayoutOf(const GameObject* object);

  // The screen the canvases cover, in pixels (Screen's size).
  static Vec2 ScreenSize();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void FitToScreen();
  void RunLayout();
  void BuildNodes();
  void Visit(Transform* t, int parent, int batch);

  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1;
  UINodeList list_;
  std::vector<Batch> batches_;
  uint64_t builtVersion_ = 0;
  uint64_t layoutVersion_ = 0;
  const Scene* builtScene_ = nullptr;
  mutable Ref<RectTransform> rect_;
};

}  // namespace hs
