#pragma once
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

struct SDL_Window;

namespace hs {

// The SDL_Renderer backend: a window's renderer, or a software renderer on a
// memory surface (no display needed). A frame with masked layers is drawn
// into a target texture first so they can copy what is below them; where the
// output keeps its pixels, other frames are drawn straight onto it.
class SdlRenderBackend final : public RenderBackend {
 public:
  ~SdlRenderBackend() override;
  // For a window; `software` forces the software renderer. Null with `error`.
  static std::unique_ptr<SdlRenderBackend> ForWindow(SDL_Window* window, bool software,
                                                     std::string* error = nullptr);
  // Offscreen on a memory surface with the software renderer.
  static std::unique_ptr<SdlRenderBackend> Offscreen(int width, int height,
                                                     std::string* error = nullptr);

  const char* name() const override;
  int width() const override;
  int height() const override;
  // Offscreen: a new surface size. Window: follows the window by itself.
  void Resize(int width, int height);

  void BeginFrame(Color clear) override;
  void DrawTriangles(const Texture2D* texture, const RenderVertex* vertices, int vertexCount,
                     const int* indices, int indexCount) override;
  // Upright rectangles are blitted (faster, and filtered on the software renderer).
  void DrawQuad(const Texture2D* texture, const Vec2 corners[4], float u0, float v0, float u1,
                float v1, Color color) override;
  void SetClip(const RenderRect* rect) override;
  void BeginLayer(const RenderRect& bounds, bool intoCopy) override;
  void EndLayer(const RenderVertex* cover, int vertexCount, const int* indices,
                int indexCount) override;
  void EndFrame() override;
  bool KeepsBackdrops() const override;
  void BeginBackdrop(uint64_t id) override;
  void EndBackdrop() override;
  bool HoldsBackdrop(uint64_t id) const override;
  bool DrawBackdrop(uint64_t id) override;
  void ExpectLayers(bool layers) override;
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
  // The last frame as a PNG file.
  bool SavePng(const std::string& path, std::string* error = nullptr);

  struct Impl;

 private:
  SdlRenderBackend();
  std::unique_ptr<Impl> impl_;
};

}  // namespace hs
