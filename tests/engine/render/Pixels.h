#pragma once
// Offscreen frames for render tests: the SDL software renderer on a memory
// surface, and pixel reading.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture2D.h"

namespace hs::test {

struct Frame {
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  // (x, y) from the top left.
  Color32 At(int x, int y) const {
    const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // Bottom-left origin, as screen positions.
  Color32 AtScreen(Vec2 p) const {
    return At(static_cast<int>(p.x), height - 1 - static_cast<int>(p.y));
  }
};

class Offscreen {
 public:
  Offscreen(int w, int h) {
    std::string error;
    backend = SdlRenderBackend::Offscreen(w, h, &error);
    EXPECT_TRUE(backend) << error;
    Screen::SetSize(w, h);
  }
  Frame Render(Scene& scene) {
    SceneRenderer::Render(scene, *backend);
    Frame f;
    EXPECT_TRUE(backend->ReadPixels(f.rgba, f.width, f.height));
    return f;
  }
  std::unique_ptr<SdlRenderBackend> backend;
};

inline bool Near(Color32 c, int r, int g, int b, int tol = 12) {
  return std::abs(c.r - r) <= tol && std::abs(c.g - g) <= tol && std::abs(c.b - b) <= tol;
}

}  // namespace hs::test

namespace hs {
inline std::ostream& operator<<(std::ostream& os, Color32 c) {
  return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace hs
