#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hs {

class RenderBackend;
struct CameraView;

// How a renderer relates to sprite masks.
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

// What a renderer draws with.
struct RenderContext {
  RenderBackend& backend;
  const CameraView& view;
};

// Base of everything drawn in the world. Draw order: sorting layer, then
// sorting order, then place in the hierarchy (depth first, creation order).
class Renderer : public Component {
  HS_COMPONENT_NOCOPY(Renderer)

 public:
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void sortingLayerName(std::string name);
  // Place of the sorting layer in the draw order.
  int sortingLayerValue() const;
  int sortingOrder() const { return sortingOrder_; }
  void sortingOrder(int order) { sortingOrder_ = order; }
  SpriteMaskInteraction maskInteraction() const { return maskInteraction_; }
  void maskInteraction(SpriteMaskInteraction m) { maskInteraction_ = m; }

  // Draws this renderer (the scene renderer calls it in draw order).
  virtual void Draw(RenderContext& ctx) = 0;

 private:
  std::string sortingLayerName_ = "Default";
  mutable int sortingLayerValue_ = 1;
  mutable int layersVersion_ = 0;
  int sortingOrder_ = 0;
  SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

}  // namespace hs
