#pragma once
#include <vector>

#include "engine/render/RenderBackend.h"

namespace hs {

// Draws nothing; counts what would be drawn and keeps the last frame's draw
// list, so headless tests can check order and counts.
class NullRenderBackend final : public RenderBackend {
 public:
  NullRenderBackend(int width = 1080, int height = 1920) : width_(width), height_(height) {}
  const char* name() const override { return "null"; }
  int width() const override { return width_; }
  int height() const override { return height_; }
  void Resize(int w, int h) {
    width_ = w;
    height_ = h;
  }

  struct Draw {
    const void* source = nullptr;  // the drawing component
    const Texture2D* texture = nullptr;
    int vertexCount = 0;
    Color color;  // of the first vertex
    bool inLayer = false;
  };
  // Draws of the last (or current) frame, in order.
  const std::vector<Draw>& draws() const { return draws_; }

  void BeginFrame(Color clear) override;
  void DrawTriangles(const Texture2D* texture, const RenderVertex* vertices, int vertexCount,
                     const int* indices, int indexCount) override;
  void SetClip(const RenderRect*) override {}
  void BeginLayer(const RenderRect&, bool) override { inLayer_ = true; }
  void EndLayer(const RenderVertex*, int, const int*, int) override;
  void EndFrame() override;
  bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }

  Color clearColor() const { return clear_; }

 private:
  int width_, height_;
  std::vector<Draw> draws_;
  bool inLayer_ = false;
  Color clear_;
};

}  // namespace hs
