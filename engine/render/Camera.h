#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hs {

// What a camera sees, in output pixels: world (x, y) -> pixels (origin bottom
// left). Orthographic: `orthographicSize` is half the view height in world units.
struct CameraView {
  Vec2 center;
  float orthographicSize = 5;
  int width = 1080, height = 1920;

  float pixelsPerUnit() const { return height / (2.f * orthographicSize); }
  Vec2 WorldToPixel(Vec2 w) const {
    float k = pixelsPerUnit();
    return {(w.x - center.x) * k + width * 0.5f, (w.y - center.y) * k + height * 0.5f};
  }
  Vec2 PixelToWorld(Vec2 p) const {
    float k = pixelsPerUnit();
    return {(p.x - width * 0.5f) / k + center.x, (p.y - height * 0.5f) / k + center.y};
  }
  // Visible world rectangle: min and max corners.
  Vec2 worldMin() const { return PixelToWorld({0, 0}); }
  Vec2 worldMax() const {
    return PixelToWorld({static_cast<float>(width), static_cast<float>(height)});
  }
};

// The world camera: orthographic, looking down -z at its transform's (x, y).
// Screen positions are pixels with the origin at the bottom left (as
// Input::mousePosition).
class Camera : public Component {
  HS_COMPONENT(Camera)

 public:
  // The enabled camera tagged "MainCamera" in the active scene, else the first
  // enabled camera; null when there is none.
  static Camera* main();

  float orthographicSize() const { return orthographicSize_; }
  void orthographicSize(float s) { orthographicSize_ = s > 1e-4f ? s : 1e-4f; }
  bool orthographic() const { return true; }
  Color backgroundColor() const { return backgroundColor_; }
  void backgroundColor(Color c) { backgroundColor_ = c; }

  // Screen width / height.
  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  // z of the result is the camera's z plus the input z (the depth in front of it).
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // z of the result is the depth of the point in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;

  // The view for an output of this size (the screen's by default).
  CameraView view() const;
  CameraView view(int width, int height) const;
  // Used when the scene has no camera: size 5 at the origin.
  static CameraView DefaultView(int width, int height);
  // The main camera's view, or the default one.
  static CameraView MainView(int width, int height);
  static Color DefaultBackground() { return {0.19f, 0.30f, 0.47f, 1}; }

 private:
  float orthographicSize_ = 5;
  Color backgroundColor_ = DefaultBackground();
};

}  // namespace hs
