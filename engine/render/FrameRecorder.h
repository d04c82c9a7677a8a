#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace hs {

// Stands in front of a window's backend and keeps each frame as a list of
// draw calls. When the list (textures by their pixel version included) is the
// same as the frame last shown, nothing is drawn or presented: a still screen
// costs only the building of its list. Whatever a frame draws is in the list,
// so no change can be missed however it was made.
class FrameRecorder final : public RenderBackend {
 public:
  explicit FrameRecorder(RenderBackend& out) : out_(out) {}
  const char* name() const override { return out_.name(); }
  int width() const override { return out_.width(); }
  int height() const override { return out_.height(); }

  void BeginFrame(Color clear) override;
  void DrawTriangles(const Texture2D* texture, const RenderVertex* vertices, int vertexCount,
                     const int* indices, int indexCount) override;
  void DrawQuad(const Texture2D* texture, const Vec2 corners[4], float u0, float v0, float u1,
                float v1, Color color) override;
  void SetClip(const RenderRect* rect) override;
  void BeginLayer(const RenderRect& bounds, bool intoCopy) override;
  void EndLayer(const RenderVertex* cover, int vertexCount, const int* indices,
                int indexCount) override;
  // Draws and presents the frame unless it is the one already shown.
  void EndFrame() override;
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override {
    return out_.ReadPixels(rgba, width, height);
  }
  bool KeepsBackdrops() const override { return out_.KeepsBackdrops(); }
  void BeginBackdrop(uint64_t id) override;
  void EndBackdrop() override;
  // The output's kept pictures are those of the frames drawn on it: a kept
  // one's frame was drawn, since its new name made it differ from the last.
  bool HoldsBackdrop(uint64_t id) const override { return out_.HoldsBackdrop(id); }
  bool DrawBackdrop(uint64_t id) override;
  void ExpectLayers(bool layers) override;

  // A list kept apart from the output, never ended (what lies under a popup,
  // compared with the last one): whether it is the same as the one shown,
  // its calls drawn onto another backend's frame in progress, and the list
  // taken as the one shown.
  bool SameAsShown() const { return !stale_ && frame_ == shown_; }
  void DrawCallsInto(RenderBackend& to) const;
  void Show();

  // The next frame is drawn even if unchanged (the window was exposed or resized).
  void Invalidate() { stale_ = true; }
  // Whether the last EndFrame drew (false: it matched the frame on screen).
  bool drewLast() const { return drewLast_; }
  long framesDrawn() const { return drawn_; }

 private:
  template <typename T>
  void Put(const T& v);
  void PutBytes(const void* p, size_t n);
  void PutTexture(const Texture2D* t);
  // Vertices and indices go to their own lists (aligned for the backend).
  void PutGeometry(const RenderVertex* v, int n, const int* idx, int ni);

  struct Frame {
    std::vector<uint8_t> calls;  // each call with its small arguments
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
    bool operator==(const Frame& o) const;
  };
  // A list's calls onto `to`; `whole`: its BeginFrame and EndFrame too.
  void Replay(RenderBackend& to, const Frame& f, bool whole) const;
  RenderBackend& out_;
  Frame frame_, shown_;
  bool stale_ = true;
  bool expectLayers_ = false;  // for the next BeginFrame only
  bool drewLast_ = false;
  long drawn_ = 0;
};

}  // namespace hs
