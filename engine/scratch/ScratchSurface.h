#pragma once
// ScratchSurface: a covering picture that the player rubs away with a finger.
//   { "type": "ScratchSurface", "sprite": "shape:rect", "size": [3, 2],
//     "color": "#c0c0c0", "brushRadius": 0.35, "resolution": 64,
//     "input": true, "order": 20, "sortingLayer": "Default" }
// (and the other Renderer fields: "maskInteraction", "sortingOrder")
// "sprite" is a sprite source (the cover's picture), "size" its world size
// (height only, or [width, height]; default 1 x 1), "resolution" the coverage
// pixels per world unit, "brushRadius" the brush in world units.
//
// While its input is on, the pointer's path (mouse button 0 or the first
// finger) erases a round brush wide trail, once a frame, wherever the press is
// routed. A press the UI takes (a picker ahead of the world's, see
// engine/input/PointerRouter.h) scratches nothing. Progress is the cleared
// share of the cover's visible pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transient.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Renderer.h"

namespace hs {

class Texture2D;
struct Sprite;

class ScratchSurface : public Renderer {
  HS_COMPONENT(ScratchSurface)

 public:
  ScratchSurface() = default;
  // A copy starts with a whole cover of its own.

  const std::string& spriteSource() const { return source_; }
  void spriteSource(std::string source);
  Color color() const { return color_; }
  void color(Color c) { color_ = c; }
  Vec2 size() const { return size_; }
  void size(Vec2 s);
  void size(float height) { size(Vec2(height, height)); }
  float brushRadius() const { return brushRadius_; }
  void brushRadius(float r) { brushRadius_ = r > 0 ? r : 0; }
  float resolution() const { return resolution_; }
  void resolution(float r);

  // Touch input on or off; a stroke in progress ends when it goes off.
  bool InputEnabled() const { return inputEnabled_; }
  void InputEnabled(bool on);

  // Cleared share of the visible cover, 0..1 (1 for a cover with nothing visible).
  float EraseProgress() const;
  // Erases everything at once.
  void Clear();
  // Back to a whole cover.
  void ResetCover();
  // Erases the brush at a world point, and along a world segment.
  void EraseAt(Vec2 world);
  void EraseLine(Vec2 fromWorld, Vec2 toWorld);
  // Whether a world point lies on the surface's rectangle.
  bool ContainsWorldPoint(Vec2 world) const;

  // The texture it draws (built on first use); for tests and tools.
  const std::shared_ptr<Texture2D>& texture() const;
  int coverWidth() const;
  int coverHeight() const;
  // Whether the coverage pixel (x, y; top-left origin) still covers.
  bool IsCovered(int x, int y) const;

  void Draw(RenderContext& ctx) override;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void EnsureBuilt() const;
  void Build();
  void Invalidate();
  // World point to coverage pixel (x right, y down from the top row).
  Vec2 ToPixel(Vec2 world) const;
  float BrushPixels() const;
  void Stamp(Vec2 pixel, float radiusPx);
  void Corners(Vec2 out[4]) const;
  void OnPointer(const PointerRouter::Signal& signal);

  std::string source_;
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
  Vec2 size_{1, 1};
  float brushRadius_ = 0.35f;
  float resolution_ = 100;
  bool inputEnabled_ = true;

  // Coverage kept on the CPU: the cover's own alpha per pixel (0 where it was
  // transparent or has been scratched). The texture mirrors it and only the
  // changed rectangle is marked for upload.
  mutable TransientValue<bool> built_;
  TransientValue<int> w_, h_;
  Transient<std::vector<uint8_t>> alpha_;    // original alpha of each pixel
  Transient<std::vector<uint8_t>> covered_;  // 1 while the pixel still covers
  TransientValue<int64_t> visible_;          // pixels with alpha > 0 at the start
  TransientValue<int64_t> cleared_;          // of those, how many are erased
  Transient<std::shared_ptr<Texture2D>> texture_;

  // The pointer as the router reports it: the first one pressed drives the
  // brush until it is released, as mouse button 0 follows the first finger.
  PointerRouter::Watch watch_;
  TransientValue<bool> held_;
  TransientValue<int> pointerId_;
  Transient<Vec2> pointerPixel_;
  TransientValue<int, -1> downFrame_;  // the frame its press began
  TransientValue<bool> downTakenByUi_;

  TransientValue<bool> stroking_;
  // Only a press this surface saw begin scratches it (not one that began on
  // the UI, or before the surface was there or took input).
  TransientValue<bool, true> strokeBlocked_;
  Transient<Vec2> lastWorld_;
};

}  // namespace hs
