#include "engine/ui/UIRenderer.h"

#include "engine/core/Scene.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace hs {

namespace {
int gLastQuads = 0;

// UI overlays draw after the world; other overlays (ads) may go above.
constexpr int kUiOverlayOrder = 0;
}  // namespace

void UIRenderer::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  SceneRenderer::AddOverlay(kUiOverlayOrder, [](Scene&, RenderBackend& b) { Draw(b); });
  PointerRouter::AddPicker(
      PointerRouter::kUiPriority,
      [](const PointerEvent& e) -> Component* {
        if (!EventSystem::Raycast(EventSystem::FromRouter(e.screenPosition))) return nullptr;
        return EventSystem::current();
      },
      "UI");
}

void UIRenderer::Collect(UIQuadList& out) {
  thread_local std::vector<Canvas::OrderedBatch> order;
  for (Canvas* root : Canvas::RootCanvases()) {
    // Objects made since the last layout (a grid's new cells) are laid out first.
    if (root->layoutVersion() != root->scene()->hierarchyVersion()) root->UpdateCanvas();
    root->UpdateStates();
  }
  Canvas::DrawOrder(order);
  for (const auto& ob : order) {
    const UINodeList& l = ob.root->Nodes();
    for (int i : ob.batch->nodes) {
      const UINode& n = l.nodes[static_cast<size_t>(i)];
      if (!n.graphic || !n.graphic->enabled()) continue;
      const UIDrawState& st = l.states[static_cast<size_t>(i)].draw;
      if (st.alpha <= 0) continue;
      n.graphic->Populate(out, st);
    }
  }
}

void UIRenderer::Draw(RenderBackend& backend) {
  thread_local UIQuadList quads;
  thread_local std::vector<RenderVertex> verts;
  thread_local std::vector<int> indices;
  quads.clear();
  Collect(quads);
  gLastQuads = static_cast<int>(quads.size());
  // Runs of quads with the same texture and clip go in one call.
  const Texture2D* tex = nullptr;
  bool clipped = false;
  Rect clip;
  auto flush = [&] {
    if (verts.empty()) return;
    backend.DrawTriangles(tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                          static_cast<int>(indices.size()));
    verts.clear();
    indices.clear();
  };
  backend.SetClip(nullptr);
  for (const UIQuad& q : quads) {
    bool clipChange = q.clipped != clipped || (q.clipped && !(q.clip == clip));
    if (q.texture != tex || clipChange) {
      flush();
      tex = q.texture;
      if (clipChange) {
        clipped = q.clipped;
        clip = q.clip;
        if (clipped) {
          RenderRect r{clip.x, clip.y, clip.width, clip.height};
          backend.SetClip(&r);
        } else {
          backend.SetClip(nullptr);
        }
      }
    }
    int base = static_cast<int>(verts.size());
    const Vec2 uv[4] = {{q.u0, q.v1}, {q.u0, q.v0}, {q.u1, q.v0}, {q.u1, q.v1}};
    for (int k = 0; k < 4; ++k) verts.push_back({q.corners[k], q.color, uv[k]});
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    for (int k : quad) indices.push_back(base + k);
  }
  flush();
  backend.SetClip(nullptr);
}

int UIRenderer::lastQuadCount() { return gLastQuads; }

}  // namespace hs
