#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace hs {

class Texture2D;

// One corner of a triangle: position in output pixels (origin bottom left,
// y up, the same as screen positions), colour multiplied with the texture,
// texture coordinate (v = 0 is the top row).
struct RenderVertex {
  Vec2 position;
  Color color = Color::White();
  Vec2 uv;
};

// A rectangle in output pixels, origin bottom left.
struct RenderRect {
  float x = 0, y = 0, width = 0, height = 0;
};

struct RenderStats {
  long frames = 0;
  long drawCalls = 0;  // in the last frame
  long vertices = 0;   // in the last frame
  long layers = 0;     // masked layers in the last frame
  long totalDrawCalls = 0;
};

// Where frames are drawn: an SDL renderer (window or offscreen surface) or
// nothing at all (headless). Everything the world renderers and the UI draw
// goes through DrawTriangles; masks use layers.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual const char* name() const = 0;
  // Output size in pixels.
  virtual int width() const = 0;
  virtual int height() const = 0;

  virtual void BeginFrame(Color clear) = 0;
  // Triangles; a null texture draws plain colour. Without indices every three
  // vertices make a triangle. Blending is straight alpha.
  virtual void DrawTriangles(const Texture2D* texture, const RenderVertex* vertices,
                             int vertexCount, const int* indices = nullptr, int indexCount = 0) = 0;
  // Clips what follows to a rectangle; null clears it.
  virtual void SetClip(const RenderRect* rect) = 0;
  // Masked drawing. BeginLayer keeps a copy of the frame inside `bounds`.
  // With `intoCopy`, what follows is drawn onto that copy (clipped to bounds)
  // and EndLayer puts back the part of the copy under `cover`: the drawing
  // shows only under the cover. Without it, what follows is drawn onto the
  // frame and EndLayer puts the kept copy back under `cover`: the drawing
  // shows everywhere but there. `cover` is triangles in output pixels inside
  // `bounds` (uv and colour ignored). Layers do not nest.
  virtual void BeginLayer(const RenderRect& bounds, bool intoCopy) = 0;
  virtual void EndLayer(const RenderVertex* cover, int vertexCount, const int* indices,
                        int indexCount) = 0;
  // Finishes the frame and shows it (a window presents; offscreen keeps it).
  virtual void EndFrame() = 0;
  // The last finished frame: RGBA rows top to bottom. False when unavailable.
  virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) = 0;

  // What lies under a popup (the world and the dim) is kept as a picture
  // while it does not change, and copied each frame instead of drawn again.
  // Whether this output can keep one.
  virtual bool KeepsBackdrops() const { return false; }
  // What follows, up to EndBackdrop, is drawn into a kept picture named `id`
  // (from the frame's clear colour) instead of onto the frame; EndBackdrop
  // copies it onto the frame, opaque.
  virtual void BeginBackdrop(uint64_t /*id*/) {}
  virtual void EndBackdrop() {}
  // Whether the picture `id` is kept (the output size has not changed since).
  virtual bool HoldsBackdrop(uint64_t /*id*/) const { return false; }
  // Copies the kept picture `id` onto the frame, opaque; false (nothing
  // drawn) when it is not held.
  virtual bool DrawBackdrop(uint64_t /*id*/) { return false; }
  // Said before BeginFrame: whether the frame may open layers. A frame that
  // will not can go straight onto the output, without a pass through a copy.
  virtual void ExpectLayers(bool /*layers*/) {}

  // One textured quad; corners bottom-left, top-left, top-right, bottom-right.
  // Backends may draw upright rectangles a faster way.
  virtual void DrawQuad(const Texture2D* texture, const Vec2 corners[4], float u0, float v0,
                        float u1, float v1, Color color);

  // Who is drawing (the renderer component); recorded by the null backend.
  void source(const void* s) { source_ = s; }
  const void* source() const { return source_; }

  const RenderStats& stats() const { return stats_; }

 protected:
  RenderStats stats_;
  const void* source_ = nullptr;
};

}  // namespace hs
