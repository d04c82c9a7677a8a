#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"

namespace hs {
namespace {

struct Overlays {
  struct Entry {
    int id, order;
    SceneRenderer::Overlay draw;
    SceneRenderer::Cover covers;
    SceneRenderer::Split split;
    SceneRenderer::DrawPart drawPart;
  };
  std::vector<Entry> list;
  int nextId = 1;
};
Overlays& O() {
  static Overlays o;
  return o;
}

// The scene's renderers and masks in hierarchy order, redone when the
// hierarchy changes.
struct Gathered {
  // A scene is known by its post box: a later scene may reuse a dead one's
  // address and reach the same hierarchy version.
  std::weak_ptr<ScenePostBox> scene;
  uint64_t version = 0;
  // Weak: a later scene may reuse the address and version of a dead one.
  std::vector<Ref<Renderer>> renderers;
  std::vector<Ref<SpriteMask>> masks;
};
Gathered& G() {
  static Gathered g;
  return g;
}

void Gather(Scene& scene) {
  Gathered& g = G();
  auto box = scene.postBox();
  if (!g.scene.expired() && !g.scene.owner_before(box) && !box.owner_before(g.scene) &&
      g.version == scene.hierarchyVersion())
    return;
  g.renderers.clear();
  g.masks.clear();
  for (Component* c : scene.ActiveOrder()) {
    if (auto* r = dynamic_cast<Renderer*>(c))
      g.renderers.push_back(r);
    else if (auto* m = dynamic_cast<SpriteMask*>(c))
      g.masks.push_back(m);
  }
  g.scene = box;
  g.version = scene.hierarchyVersion();
}

// Keeps the part of a convex polygon on the side of a -> b where `side` * cross >= 0.
std::vector<Vec2> ClipHalfPlane(const std::vector<Vec2>& poly, Vec2 a, Vec2 b, float side) {
  std::vector<Vec2> out;
  const size_t n = poly.size();
  auto dist = [&](Vec2 p) {
    return side * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x));
  };
  for (size_t i = 0; i < n; ++i) {
    Vec2 p = poly[i], q = poly[(i + 1) % n];
    float dp = dist(p), dq = dist(q);
    if (dp >= 0) out.push_back(p);
    if ((dp >= 0) != (dq >= 0)) out.push_back(Vec2::Lerp(p, q, dp / (dp - dq)));
  }
  return out;
}

std::vector<Vec2> ClipToRect(std::vector<Vec2> poly, float w, float h) {
  // The rectangle's edges counter-clockwise: keep their left side.
  const Vec2 c[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  for (int i = 0; i < 4 && poly.size() >= 3; ++i)
    poly = ClipHalfPlane(poly, c[i], c[(i + 1) % 4], 1);
  return poly;
}

// Triangles covering the inside of every mask, cut to the output (the layer
// is copied through them, and its texture coordinates must stay on it), and
// their bounds. Empty when no mask shows.
bool MaskCover(const std::vector<SpriteMask*>& masks, const CameraView& view,
               std::vector<RenderVertex>& v, std::vector<int>& idx, RenderRect& bounds) {
  v.clear();
  idx.clear();
  const float w = static_cast<float>(view.width), h = static_cast<float>(view.height);
  Vec2 lo{w, h}, hi{0, 0};
  for (SpriteMask* m : masks) {
    std::vector<Vec2> outline = m->WorldOutline();
    for (Vec2& p : outline) p = view.WorldToPixel(p);
    std::vector<Vec2> poly = ClipToRect(std::move(outline), w, h);
    if (poly.size() < 3) continue;
    int base = static_cast<int>(v.size());
    for (const Vec2& p : poly) {
      v.push_back({p, {}, {}});
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i) {
      idx.push_back(base);
      idx.push_back(base + i);
      idx.push_back(base + i + 1);
    }
  }
  if (idx.empty() || hi.x - lo.x < 0.5f || hi.y - lo.y < 0.5f) return false;
  bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  return true;
}

// Whether the world may open layers this frame: a mask shows.
bool WorldHasMasks(Scene& scene) {
  Gather(scene);
  for (const Ref<SpriteMask>& ref : G().masks)
    if (SpriteMask* m = ref.get(); m && m->isActiveAndEnabled() && m->radius() > 0) return true;
  return false;
}

// The last frame's backdrop: its calls, and the name of the kept picture.
struct Backdrop {
  const RenderBackend* backend = nullptr;
  std::unique_ptr<FrameRecorder> calls;
  uint64_t id = 0;
};
Backdrop& B() {
  static Backdrop b;
  return b;
}
uint64_t gNextBackdrop = 0;

}  // namespace

void SceneRenderer::DrawWorld(Scene& scene, RenderBackend& backend) {
  Gather(scene);
  Gathered& g = G();
  const CameraView view = Camera::MainView(backend.width(), backend.height());

  struct Item {
    Renderer* r;
    int layer, order;
    size_t index;
  };
  std::vector<Item> items;
  items.reserve(g.renderers.size());
  for (size_t i = 0; i < g.renderers.size(); ++i) {
    Renderer* r = g.renderers[i].get();
    if (!r || !r->isActiveAndEnabled()) continue;
    items.push_back({r, r->sortingLayerValue(), r->sortingOrder(), i});
  }
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.index < b.index;
  });
  std::vector<SpriteMask*> masks;
  for (const Ref<SpriteMask>& ref : g.masks)
    if (SpriteMask* m = ref.get(); m && m->isActiveAndEnabled() && m->radius() > 0)
      masks.push_back(m);

  RenderContext ctx{backend, view};
  std::vector<RenderVertex> cover;
  std::vector<int> coverIdx;
  RenderRect bounds;
  const bool lens = !masks.empty() && MaskCover(masks, view, cover, coverIdx, bounds);
  for (size_t i = 0; i < items.size();) {
    SpriteMaskInteraction mi = items[i].r->maskInteraction();
    size_t j = i + 1;
    while (j < items.size() && items[j].r->maskInteraction() == mi) ++j;
    // Without a mask on screen nothing is inside it and everything outside.
    const bool inside = mi == SpriteMaskInteraction::VisibleInsideMask;
    const bool masked = mi != SpriteMaskInteraction::None && lens;
    if (!inside || lens) {
      if (masked) backend.BeginLayer(bounds, inside);
      for (size_t k = i; k < j; ++k) {
        backend.source(items[k].r);
        items[k].r->Draw(ctx);
      }
      if (masked) {
        backend.source(nullptr);
        backend.EndLayer(cover.data(), static_cast<int>(cover.size()), coverIdx.data(),
                         static_cast<int>(coverIdx.size()));
      }
    }
    i = j;
  }
  backend.source(nullptr);
}

void SceneRenderer::Render(Scene& scene, RenderBackend& backend) {
  Camera* cam = nullptr;
  if (Scene::Active() == &scene) cam = Camera::main();
  const Color clear = cam ? cam->backgroundColor() : Camera::DefaultBackground();
  // Copy: an overlay may add or remove overlays.
  auto list = O().list;
  // The topmost overlay that hides the frame is the first one drawn.
  size_t first = 0;
  bool hidden = false;
  for (size_t i = list.size(); i-- > 0;)
    if (list[i].covers && list[i].covers(scene, backend)) {
      first = i;
      hidden = true;
      break;
    }
  // The topmost overlay that ends a backdrop this frame.
  size_t split = list.size();
  if (backend.KeepsBackdrops())
    for (size_t i = list.size(); i-- > first;)
      if (list[i].split && list[i].split(scene, backend)) {
        split = i;
        break;
      }
  const bool layers = !hidden && WorldHasMasks(scene);
  auto overlays = [&](RenderBackend& to, size_t from, size_t until) {
    for (size_t i = from; i < until; ++i) {
      to.source(nullptr);
      to.SetClip(nullptr);
      list[i].draw(scene, to);
    }
  };
  if (split == list.size()) {
    backend.ExpectLayers(layers);
    backend.BeginFrame(clear);
    if (!hidden) DrawWorld(scene, backend);
    overlays(backend, first, list.size());
  } else {
    // The backdrop as a list of calls, compared with the last frame's.
    Backdrop& b = B();
    if (b.backend != &backend || !b.calls) {
      b.calls = std::make_unique<FrameRecorder>(backend);
      b.backend = &backend;
    }
    FrameRecorder& calls = *b.calls;
    calls.BeginFrame(clear);
    if (!hidden) DrawWorld(scene, calls);
    overlays(calls, first, split);
    calls.source(nullptr);
    calls.SetClip(nullptr);
    list[split].drawPart(scene, calls, true);
    calls.SetClip(nullptr);
    const bool same = calls.SameAsShown();
    // Unchanged, its kept picture is copied (and needs no layers); unchanged
    // since the last frame, it is kept now; changed, it is drawn as it is.
    const bool held = same && backend.HoldsBackdrop(b.id);
    backend.ExpectLayers(layers && !same);
    backend.BeginFrame(clear);
    if (held) {
      backend.DrawBackdrop(b.id);
    } else if (same) {
      b.id = ++gNextBackdrop;
      backend.BeginBackdrop(b.id);
      calls.DrawCallsInto(backend);
      backend.EndBackdrop();
    } else {
      calls.DrawCallsInto(backend);
      calls.Show();
      b.id = 0;  // the kept picture, if any, is of another list
    }
    backend.source(nullptr);
    backend.SetClip(nullptr);
    list[split].drawPart(scene, backend, false);
    overlays(backend, split + 1, list.size());
  }
  backend.source(nullptr);
  backend.SetClip(nullptr);
  backend.EndFrame();
}

void SceneRenderer::SplitOverlay(int id, Split split, DrawPart drawPart) {
  for (auto& e : O().list)
    if (e.id == id) {
      e.split = std::move(split);
      e.drawPart = std::move(drawPart);
    }
}

int SceneRenderer::AddOverlay(int order, Overlay draw, Cover covers) {
  Overlays& o = O();
  int id = o.nextId++;
  auto it = std::upper_bound(o.list.begin(), o.list.end(), order,
                             [](int ord, const Overlays::Entry& e) { return ord < e.order; });
  o.list.insert(it, {id, order, std::move(draw), std::move(covers), {}, {}});
  return id;
}

void SceneRenderer::RemoveOverlay(int id) {
  auto& l = O().list;
  l.erase(std::remove_if(l.begin(), l.end(), [id](const Overlays::Entry& e) { return e.id == id; }),
          l.end());
}

}  // namespace hs
