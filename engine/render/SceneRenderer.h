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

  // An overlay that can end a frame's backdrop: what lies under a popup (the
  // world, and the overlay's own drawing up to the popup's dim). `split` says,
  // once the covers are asked, whether it does this frame; `drawPart` then
  // draws its part of the backdrop (true) and the rest (false). On an output
  // that keeps backdrops, one that is the same as the last frame's is copied
  // from a kept picture instead of drawn again.
  using Split = std::function<bool(Scene&, const RenderBackend&)>;
  using DrawPart = std::function<void(Scene&, RenderBackend&, bool backdrop)>;
  static void SplitOverlay(int id, Split split, DrawPart drawPart);
};

}  // namespace hs
