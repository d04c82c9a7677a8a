/*
 * Caches the sorting layer's place in the draw order, looking the name up again when the layer
 * version differs from the one last seen.
 */
#include "engine/render/Renderer.h"

#include "engine/render/SortingLayer.h"

namespace hs {

void Renderer::sortingLayerName(std::string name) {
  sortingLayerName_ = std::move(name);
  layersVersion_ = 0;
  sortingLayerValue();
}

int Renderer::sortingLayerValue() const {
  if (layersVersion_ != SortingLayer::version()) {
    sortingLayerValue_ = SortingLayer::GetLayerValueFromName(sortingLayerName_);
    layersVersion_ = SortingLayer::version();
  }
  return sortingLayerValue_;
}

}  // namespace hs
