#pragma once
#include "engine/ui/Rect.h"
#include "engine/ui/UIDraw.h"

namespace hs {

class Scene;
class RenderBackend;

// Draws the canvases over the world, through the same backend, and hands UI
// presses to the event system: Install() (done by the first canvas) adds the
// UI overlay to the scene renderer and the UI picker, at priority 0, to the
// pointer router.
class UIRenderer {
 public:
  static void Install();
  // The quads of every canvas of the active scene, back to front; with a
  // screen, only those from the topmost graphic that hides all of it on.
  static void Collect(UIQuadList& out, const Rect* screen = nullptr);
  // Whether a canvas hides the whole frame this frame (then nothing beneath
  // it is drawn); prepares the frame's Draw.
  static bool HidesScreen(const RenderBackend& backend);
  // Draws them (the overlay does this each frame).
  static void Draw(RenderBackend& backend);
  // Whether a quad of this frame covers the whole output (a popup's dim):
  // what is drawn up to the topmost one is the frame's backdrop. Collects the
  // frame's quads for DrawPart.
  static bool HasBackdrop(const RenderBackend& backend);
  // The quads HasBackdrop collected: up to and with that one (`backdrop`), or
  // those after it.
  static void DrawPart(RenderBackend& backend, bool backdrop);
  // Quads drawn in the last Draw.
  static int lastQuadCount();
};

}  // namespace hs
