#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace hs {

// A polyline of constant or tapering width, round corners and caps.
//   { "type": "LineRenderer", "width": 0.1, "color": "#202020",
//     "positions": [[0, 0], [1, 1]], "useWorldSpace": true }
class LineRenderer : public Renderer {
  HS_COMPONENT(LineRenderer)

 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Growing keeps the last point for the new ones (the origin when empty).
  void positionCount(int n);
  void SetPosition(int index, Vec3 p);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> points) { positions_ = std::move(points); }
  const std::vector<Vec3>& positions() const { return positions_; }

  float startWidth() const { return startWidth_; }
  void startWidth(float w) { startWidth_ = w; }
  float endWidth() const { return endWidth_; }
  void endWidth(float w) { endWidth_ = w; }
  void width(float w) { startWidth_ = endWidth_ = w; }
  float widthMultiplier() const { return widthMultiplier_; }
  void widthMultiplier(float m) { widthMultiplier_ = m; }
  Color startColor() const { return startColor_; }
  void startColor(Color c) { startColor_ = c; }
  Color endColor() const { return endColor_; }
  void endColor(Color c) { endColor_ = c; }
  void color(Color c) { startColor_ = endColor_ = c; }
  // Points are world positions (true) or local to the transform (false).
  bool useWorldSpace() const { return useWorldSpace_; }
  void useWorldSpace(bool v) { useWorldSpace_ = v; }
  bool loop() const { return loop_; }
  void loop(bool v) { loop_ = v; }
  // Round corners and caps (true) or plain segment ends.
  bool roundJoins() const { return roundJoins_; }
  void roundJoins(bool v) { roundJoins_ = v; }

  // World position of point i.
  Vec2 WorldPoint(int index) const;

  void Draw(RenderContext& ctx) override;

 private:
  std::vector<Vec3> positions_;
  float startWidth_ = 0.1f, endWidth_ = 0.1f, widthMultiplier_ = 1;
  Color startColor_ = Color::White(), endColor_ = Color::White();
  bool useWorldSpace_ = true, loop_ = false, roundJoins_ = true;
};

}  // namespace hs
