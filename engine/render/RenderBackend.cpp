/*
 * Builds a quad as two triangles sharing a diagonal and hands it to DrawTriangles.
 */
#include "engine/render/RenderBackend.h"

namespace hs {

void RenderBackend::DrawQuad(const Texture2D* texture, const Vec2 corners[4], float u0, float v0,
                             float u1, float v1, Color color) {
  // Texture rows run downwards, so the bottom corners take v1.
  RenderVertex v[4] = {
      {corners[0], color, {u0, v1}},
      {corners[1], color, {u0, v0}},
      {corners[2], color, {u1, v0}},
      {corners[3], color, {u1, v1}},
  };
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  DrawTriangles(texture, v, 4, kIndices, 6);
}

}  // namespace hs
