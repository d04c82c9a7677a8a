/*
 * Records draws instead of rasterising them: BeginFrame empties the list and the per-frame
 * counters, DrawTriangles adds to both, and the frame and total draw counts run on.
 */
#include "engine/render/NullRenderBackend.h"

namespace hs {

void NullRenderBackend::BeginFrame(Color clear) {
  clear_ = clear;
  draws_.clear();
  inLayer_ = false;
  stats_.drawCalls = 0;
  stats_.vertices = 0;
  stats_.layers = 0;
}

void NullRenderBackend::DrawTriangles(const Texture2D* texture, const RenderVertex* vertices,
                                      int vertexCount, const int*, int) {
  Draw d;
  d.source = source_;
  d.texture = texture;
  d.vertexCount = vertexCount;
  // A draw without vertices is still recorded, but has no first colour to read.
  if (vertexCount > 0) d.color = vertices[0].color;
  d.inLayer = inLayer_;
  draws_.push_back(d);
  ++stats_.drawCalls;
  ++stats_.totalDrawCalls;
  stats_.vertices += vertexCount;
}

void NullRenderBackend::EndLayer(const RenderVertex*, int, const int*, int) {
  inLayer_ = false;
  ++stats_.layers;
}

void NullRenderBackend::EndFrame() { ++stats_.frames; }

}  // namespace hs
