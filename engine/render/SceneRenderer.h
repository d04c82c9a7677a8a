#pragma once
#include <functional>

namespace hs {

class Scene;
class RenderBackend;

// Draws a frame: the world's renderers through the main camera (sorted by
// sorting layer, order, hierarchy; masked runs through their sprite masks),
// then the overlays (the UI's canvases) by ascending order. What an opaque
// overlay hides (the world under a full-screen splash) is not drawn.
class SceneRenderer {
 public:
  static void Render(Scene& scene, RenderBackend& backend);
  // Draws the world only, without BeginFrame/EndFrame (into a frame in progress).
  static void DrawWorld(Scene& scene, RenderBackend& backend);

  using Overlay = std::function<void(Scene&, RenderBackend&)>;
  // Whether the overlay will hide the whole frame when drawn this frame: then
  // neither the world nor the overlays below it are drawn.
  using Cover = std::function<bool(Scene&, const RenderBackend&)>;
  // Returns an id for RemoveOverlay. Overlays stay across scenes.
  static int AddOverlay(int order, Overlay draw, Cover covers = {});
  static void RemoveOverlay(int id);
};

}  // namespace hs
