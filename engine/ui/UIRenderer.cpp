#include "engine/ui/UIRenderer.h"

#include <algorithm>
#include <cmath>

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
  int id = SceneRenderer::AddOverlay(
      kUiOverlayOrder, [](Scene&, RenderBackend& b) { Draw(b); },
      [](Scene&, const RenderBackend& b) { return HidesScreen(b); });
  SceneRenderer::SplitOverlay(
      id, [](Scene&, const RenderBackend& b) { return HasBackdrop(b); },
      [](Scene&, RenderBackend& b, bool backdrop) { DrawPart(b, backdrop); });
  PointerRouter::AddPicker(
      PointerRouter::kUiPriority,
      [](const PointerEvent& e) -> Component* {
        if (!EventSystem::Raycast(EventSystem::FromRouter(e.screenPosition))) return nullptr;
        return EventSystem::current();
      },
      "UI");
}

namespace {

// The canvases' draw order for one frame, and the first node that shows: the
// topmost graphic that hides the whole screen, when one does.
struct Prepared {
  std::vector<Canvas::OrderedBatch> order;
  size_t batch = 0, node = 0;
  bool hidesScreen = false;
  // Prepared by HidesScreen for this frame of this backend; Draw uses it once.
  const RenderBackend* backend = nullptr;
  long frame = -1;
};
Prepared& P() {
  thread_local Prepared p;
  return p;
}

void Prepare(const Rect* screen) {
  Prepared& p = P();
  for (Canvas* root : Canvas::RootCanvases()) {
    // Objects made since the last layout (a grid's new cells) are laid out first.
    if (root->layoutVersion() != root->scene()->hierarchyVersion()) root->UpdateCanvas();
    root->UpdateStates();
  }
  Canvas::DrawOrder(p.order);
  p.batch = p.node = 0;
  p.hidesScreen = false;
  p.backend = nullptr;
  if (!screen) return;
  for (size_t b = p.order.size(); b-- > 0 && !p.hidesScreen;) {
    const UINodeList& l = p.order[b].root->Nodes();
    const std::vector<int>& nodes = p.order[b].batch->nodes;
    for (size_t k = nodes.size(); k-- > 0;) {
      const UINode& n = l.nodes[static_cast<size_t>(nodes[k])];
      if (!n.graphic || !n.graphic->enabled()) continue;
      if (n.graphic->Hides(*screen, l.states[static_cast<size_t>(nodes[k])].draw)) {
        p.batch = b;
        p.node = k;
        p.hidesScreen = true;
        break;
      }
    }
  }
}

void CollectPrepared(UIQuadList& out) {
  Prepared& p = P();
  p.backend = nullptr;
  for (size_t b = p.batch; b < p.order.size(); ++b) {
    const UINodeList& l = p.order[b].root->Nodes();
    const std::vector<int>& nodes = p.order[b].batch->nodes;
    for (size_t k = b == p.batch ? p.node : 0; k < nodes.size(); ++k) {
      const size_t i = static_cast<size_t>(nodes[k]);
      const UINode& n = l.nodes[i];
      if (!n.graphic || !n.graphic->enabled()) continue;
      const UIDrawState& st = l.states[i].draw;
      if (st.alpha <= 0) continue;
      n.graphic->Populate(out, st);
    }
  }
}

Rect ScreenOf(const RenderBackend& b) {
  return {0, 0, static_cast<float>(b.width()), static_cast<float>(b.height())};
}

}  // namespace

void UIRenderer::Collect(UIQuadList& out, const Rect* screen) {
  Prepare(screen);
  CollectPrepared(out);
}

bool UIRenderer::HidesScreen(const RenderBackend& backend) {
  Rect screen = ScreenOf(backend);
  Prepare(&screen);
  P().backend = &backend;
  P().frame = backend.stats().frames;
  return P().hidesScreen;
}

namespace {

thread_local UIQuadList tQuads;
// The quads HasBackdrop collected, and the end of the backdrop among them.
thread_local size_t tBackdropEnd = 0;

// Whether a quad covers the whole of `screen`, unclipped.
bool Covers(const UIQuad& q, const Rect& screen) {
  const Vec2* c = q.corners;
  auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  bool upright =
      same(c[0].x, c[1].x) && same(c[2].x, c[3].x) && same(c[0].y, c[3].y) && same(c[1].y, c[2].y);
  if (!upright || q.color.a <= 0) return false;
  float x0 = std::min(c[0].x, c[3].x), x1 = std::max(c[0].x, c[3].x);
  float y0 = std::min(c[0].y, c[1].y), y1 = std::max(c[0].y, c[1].y);
  auto inside = [&](const Rect& r) {
    return r.x <= screen.x + 0.5f && r.y <= screen.y + 0.5f &&
           r.x + r.width >= screen.x + screen.width - 0.5f &&
           r.y + r.height >= screen.y + screen.height - 0.5f;
  };
  return inside({x0, y0, x1 - x0, y1 - y0}) && (!q.clipped || inside(q.clip));
}

// Runs of quads with the same texture and clip go in one call.
void DrawQuads(RenderBackend& backend, const UIQuad* begin, const UIQuad* end) {
  thread_local std::vector<RenderVertex> verts;
  thread_local std::vector<int> indices;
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
  for (const UIQuad* it = begin; it != end; ++it) {
    const UIQuad& q = *it;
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

}  // namespace

namespace {

// The frame's quads into tQuads. The scene renderer has usually prepared this
// frame already (asking whether the UI hides the world).
UIQuadList& CollectFrame(const RenderBackend& backend) {
  UIQuadList& quads = tQuads;
  quads.clear();
  if (P().backend == &backend && P().frame == backend.stats().frames) {
    CollectPrepared(quads);
  } else {
    Rect screen = ScreenOf(backend);
    UIRenderer::Collect(quads, &screen);
  }
  gLastQuads = static_cast<int>(quads.size());
  return quads;
}

}  // namespace

void UIRenderer::Draw(RenderBackend& backend) {
  UIQuadList& quads = CollectFrame(backend);
  DrawQuads(backend, quads.data(), quads.data() + quads.size());
}

bool UIRenderer::HasBackdrop(const RenderBackend& backend) {
  UIQuadList& quads = CollectFrame(backend);
  const Rect screen = ScreenOf(backend);
  for (size_t i = quads.size(); i-- > 0;)
    if (Covers(quads[i], screen)) {
      tBackdropEnd = i + 1;
      return true;
    }
  tBackdropEnd = 0;
  return false;
}

void UIRenderer::DrawPart(RenderBackend& backend, bool backdrop) {
  const UIQuad* all = tQuads.data();
  const size_t end = std::min(tBackdropEnd, tQuads.size());
  if (backdrop)
    DrawQuads(backend, all, all + end);
  else
    DrawQuads(backend, all + end, all + tQuads.size());
}

int UIRenderer::lastQuadCount() { return gLastQuads; }

}  // namespace hs
