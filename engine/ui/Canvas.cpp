/*
 * Flattens the objects under a root canvas into one list and runs layout, per-node state and draw
 * order over it. Each frame LateUpdate fits the root to the screen and then lays out its nodes.
 * Nodes() rebuilds the list when the scene or its hierarchy version changes, and node indices,
 * states and batches are tied to that build. UpdateStates is a separate step that has to run
 * before the states are read, as the event system does ahead of a raycast. OnEnable and OnDisable
 * maintain a shared list of canvases, from which RootCanvases and DrawOrder work.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"

namespace hs {

namespace {
// Holds nested canvases and those of other scenes too; RootCanvases does the filtering. New
// entries go to the end, so the list is in order of enabling.
std::vector<Ref<Canvas>>& Enabled() {
  static std::vector<Ref<Canvas>> list;
  return list;
}
}  // namespace

// Clamped to at least one pixel per side, so a window of size 0 by 0 gives (1, 1) and later
// divisions by the size stay defined.
Vec2 Canvas::ScreenSize() {
  return {static_cast<float>(std::max(1, Screen::width())),
          static_cast<float>(std::max(1, Screen::height()))};
}

// Cached on the first successful lookup. The cache is a Ref, so it is looked up again if the
// rectangle goes away.
RectTransform* Canvas::rectTransform() const {
  if (!rect_) rect_ = GetComponent<RectTransform>();
  return rect_.get();
}

// Disabled canvases above do not count: below a disabled parent canvas this one acts as root.
bool Canvas::isRootCanvas() const {
  Transform* t = transform();
  Transform* p = t ? t->parent() : nullptr;
  for (; p; p = p->parent())
    if (auto* c = p->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

// Walks to the top without stopping at the first match, so the outermost enabled canvas wins.
// Returns this canvas itself when there is none above, which is exactly when isRootCanvas() is
// true.
Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  Transform* t = transform();
  for (Transform* p = t ? t->parent() : nullptr; p; p = p->parent())
    if (auto* c = p->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
  return root;
}

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  auto& list = Enabled();
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Canvas>& c) { return !c; }),
             list.end());
  list.emplace_back(this);
  // 0 differs from any non-zero hierarchy version, so the next Nodes() call rebuilds the list.
  builtVersion_ = 0;
  UIRenderer::Install();
  // Hover and focus need the event system before the first press.
  if (scene() == Scene::Active()) EventSystem::current();
  // Fits at once, so the rectangle has its screen size before the first LateUpdate.
  if (isRootCanvas()) FitToScreen();
}

void Canvas::OnDisable() {
  auto& list = Enabled();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [this](const Ref<Canvas>& c) { return !c || c.get() == this; }),
             list.end());
}

void Canvas::LateUpdate() {
  if (isRootCanvas()) UpdateCanvas();
}

// Sizes the rectangle in canvas units and scales it back up to the screen. A 540 x 1200 screen
// with scale 0.5 gives a 1080 x 2400 rectangle centred at (270, 600) in pixels.
void Canvas::FitToScreen() {
  RectTransform* rt = rectTransform();
  Transform* t = transform();
  if (!rt || !t) return;
  Vec2 screen = ScreenSize();
  auto* scaler = GetComponent<CanvasScaler>();
  // An enabled scaler overrides the scale set by hand, and the result is stored so that
  // scaleFactor() reports the scale in use.
  float s = scaler && scaler->enabled() ? scaler->ScaleFor(screen) : scaleFactor_;
  // Written as a negated test so that NaN falls back to 1 as well.
  if (!(s > 0)) s = 1;
  scaleFactor_ = s;
  if (t->localScale() != Vec3{s, s, 1}) t->localScale({s, s, 1});
  if (t->localEulerAnglesRaw() != Vec3{}) t->localEulerAngles({});
  // Only the parent's placement matters for the world position of the centre.
  Vec3 centre{screen.x * 0.5f, screen.y * 0.5f, t->position().z};
  // Without a parent, local and world positions agree, so the centre can be given as the anchored
  // position. Under a parent the size is set first with the position kept, and the world position
  // is corrected afterwards.
  if (!t->parent()) {
    rt->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, screen / s, centre.xy());
  } else {
    rt->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, screen / s, rt->anchoredPosition());
    if (t->position() != centre) t->position(centre);
  }
}

// Returns a separate vector, so looping over it is not disturbed when canvases are enabled or
// disabled meanwhile. Canvases with equal sorting order stay in order of enabling, later ones in
// front.
std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> out;
  Scene* s = Scene::Active();
  for (auto& r : Enabled()) {
    Canvas* c = r.get();
    if (!c || !c->isActiveAndEnabled() || c->scene() != s || !c->isRootCanvas()) continue;
    out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
  return out;
}

void Canvas::ForceUpdateCanvases() {
  for (Canvas* c : RootCanvases()) c->UpdateCanvas();
}

// Lays out the whole root canvas above the object, not just the object's branch. Does nothing for
// null, for an object outside a canvas or under an inactive root.
void Canvas::UpdateLayoutOf(const GameObject* object) {
  if (!object) return;
  if (auto* c = object->GetComponentInParent<Canvas>()) {
    Canvas* root = c->rootCanvas();
    if (root->isActiveAndEnabled()) root->UpdateCanvas();
  }
}

void Canvas::UpdateCanvas() {
  // A nested canvas forwards to its root, where this test passes, so the call goes one level deep.
  if (!isRootCanvas()) {
    rootCanvas()->UpdateCanvas();
    return;
  }
  // The root's rectangle has to be right first, because the layouts divide it among the nodes
  // below.
  FitToScreen();
  RunLayout();
}

// Returns the same list object each time, but a rebuild renumbers its nodes, so indices must not
// be kept across hierarchy changes.
UINodeList& Canvas::Nodes() {
  Scene* s = scene();
  if (!s || builtScene_ != s || builtVersion_ != s->hierarchyVersion()) BuildNodes();
  return list_;
}

const std::vector<Canvas::Batch>& Canvas::Batches() {
  Nodes();
  return batches_;
}

void Canvas::BuildNodes() {
  Scene* s = scene();
  builtScene_ = s;
  builtVersion_ = s ? s->hierarchyVersion() : 0;
  list_.nodes.clear();
  for (auto& b : batches_) b.nodes.clear();
  // Batch 0 belongs to this canvas and exists even with no nodes; batches of nested canvases are
  // dropped and added again by Visit.
  batches_.resize(1);
  batches_[0].canvas = this;
  batches_[0].sortingOrder = sortingOrder_;
  if (Transform* t = transform()) Visit(t, -1, 0);
  // Only gives the states their size. Their values are not valid for the new nodes until
  // UpdateStates runs.
  list_.states.resize(list_.nodes.size());
}

// Adds a node before its children, so a parent's index is lower than its children's and a subtree
// is the range from its index up to end. For A holding B and D, with C under B, the order is A, B,
// C, D and the ends are 4, 3, 3, 4. An inactive or destroyed object is left out together with
// everything under it.
void Canvas::Visit(Transform* t, int parent, int batch) {
  GameObject* go = t->gameObject();
  if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return;
  int index = list_.size();
  list_.nodes.emplace_back();
  {
    // This reference must not outlive the block: the recursive calls below append to the same
    // vector and may move its elements.
    UINode& n = list_.nodes.back();
    n.go = go;
    n.t = t;
    n.parent = parent;
    for (const auto& up : go->components()) {
      Component* c = up.get();
      if (c == t || c->IsDestroyed()) continue;
      // The first component of a kind takes the slot, and a component that fills one slot is not
      // tried for the later ones.
      if (!n.rt)
        if (auto* r = dynamic_cast<RectTransform*>(c)) {
          n.rt = r;
          continue;
        }
      if (!n.graphic)
        if (auto* g = dynamic_cast<Graphic*>(c)) {
          n.graphic = g;
          continue;
        }
      if (!n.group)
        if (auto* g = dynamic_cast<CanvasGroup*>(c)) {
          n.group = g;
          continue;
        }
      if (!n.layoutGroup)
        if (auto* g = dynamic_cast<LayoutGroup*>(c)) {
          n.layoutGroup = g;
          continue;
        }
      if (!n.fitter)
        if (auto* f = dynamic_cast<ContentSizeFitter*>(c)) {
          n.fitter = f;
          continue;
        }
      if (!n.element)
        if (auto* e = dynamic_cast<LayoutElement*>(c)) {
          n.element = e;
          continue;
        }
      if (!n.mask)
        if (auto* m = dynamic_cast<RectMask2D*>(c)) {
          n.mask = m;
          continue;
        }
      if (!n.canvas)
        if (auto* cv = dynamic_cast<Canvas*>(c)) n.canvas = cv;
    }
    // Opens a new batch for this object and its descendants. batch is passed by value, so siblings
    // visited afterwards are still added to the parent's batch.
    if (n.canvas && n.canvas != this && n.canvas->enabled() && n.canvas->overrideSorting_) {
      batch = static_cast<int>(batches_.size());
      batches_.push_back({n.canvas, n.canvas->sortingOrder_, {}});
    }
    n.batch = batch;
  }
  batches_[static_cast<size_t>(batch)].nodes.push_back(index);
  for (size_t i = 0; i < t->children().size(); ++i) Visit(t->children()[i], index, batch);
  // Indexes the vector again because the recursion may have moved the node.
  list_.nodes[static_cast<size_t>(index)].end = list_.size();
}

void Canvas::RunLayout() {
  UINodeList& l = Nodes();
  layoutVersion_ = builtVersion_;
  const int n = l.size();
  // Objects made or moved since the last pass take their rectangles' places first.
  for (int i = 0; i < n; ++i)
    if (RectTransform* rt = l.nodes[static_cast<size_t>(i)].rt) rt->Sync();
  // Width is finished over the whole tree before height starts, so a height that depends on width,
  // such as wrapped text, sees the final width.
  for (int axis = 0; axis < 2; ++axis) {
    // Walking backwards reaches children before their parents, so a group's sizes can build on
    // those of the groups inside it.
    for (int i = n - 1; i >= 0; --i) {
      LayoutGroup* g = l.nodes[static_cast<size_t>(i)].layoutGroup;
      if (g && g->enabled() && l.nodes[static_cast<size_t>(i)].rt)
        g->CalculateLayoutInput(axis, l, i);
    }
    // Walking forwards reaches parents first, so a nested group divides a rectangle that is
    // already settled.
    for (int i = 0; i < n; ++i) {
      const UINode& node = l.nodes[static_cast<size_t>(i)];
      if (!node.rt) continue;
      // The fitter goes before the group on the same node, so the group arranges its children
      // within the fitted size.
      if (node.fitter && node.fitter->enabled()) node.fitter->SetLayout(axis, l, i);
      if (node.layoutGroup && node.layoutGroup->enabled()) node.layoutGroup->SetLayout(axis, l, i);
    }
  }
}

// Goes through the nodes once from the top, deriving each state from its parent's, which has a
// lower index and is therefore already done.
void Canvas::UpdateStates() {
  UINodeList& l = Nodes();
  const int n = l.size();
  l.states.resize(static_cast<size_t>(n));
  // What the groups above the canvas do to it.
  UINodeState base;
  if (Transform* t = transform(); t && t->parent()) {
    CanvasGroup::Effect e = CanvasGroup::EffectOn(t->parent()->gameObject());
    base.draw.alpha = e.alpha;
    base.interactable = e.interactable;
    base.blocksRaycasts = e.blocksRaycasts;
    // Each step up multiplies from the left, so the outermost ancestor is applied last.
    for (Transform* p = t->parent(); p; p = p->parent())
      base.draw.toWorld = Affine2::FromLocal(p->localPosition().xy(), p->localEulerAnglesRaw().z,
                                             p->localScale().xy()) *
                          base.draw.toWorld;
  }
  for (int i = 0; i < n; ++i) {
    const UINode& node = l.nodes[static_cast<size_t>(i)];
    UINodeState s = node.parent >= 0 ? l.states[static_cast<size_t>(node.parent)] : base;
    // Takes the clip the parent set for its children. A mask therefore clips what is under it but
    // not a graphic on its own object.
    s.draw.clipped = s.childClipped;
    s.draw.clip = s.childClip;
    // Brings the transform in line with the rectangle before the local position is read below.
    if (node.rt) node.rt->Sync();
    const Transform* t = node.t;
    s.draw.toWorld =
        s.draw.toWorld * Affine2::FromLocal(t->localPosition().xy(), t->localEulerAnglesRaw().z,
                                            t->localScale().xy());
    if (node.group && node.group->enabled()) {
      const CanvasGroup& g = *node.group;
      // A group that ignores its parents replaces the inherited values; otherwise opacities
      // multiply, 0.5 under 0.5 giving 0.25, and a switch stays on only if both are on.
      if (g.ignoreParentGroups()) {
        s.draw.alpha = g.alpha();
        s.interactable = g.interactable();
        s.blocksRaycasts = g.blocksRaycasts();
      } else {
        s.draw.alpha *= g.alpha();
        s.interactable = s.interactable && g.interactable();
        s.blocksRaycasts = s.blocksRaycasts && g.blocksRaycasts();
      }
    }
    if (node.mask && node.mask->enabled() && node.rt) {
      Rect lr = node.rt->rect();
      Vec2 c[4] = {s.draw.toWorld.Apply(lr.min()), s.draw.toWorld.Apply({lr.xMin(), lr.yMax()}),
                   s.draw.toWorld.Apply(lr.max()), s.draw.toWorld.Apply({lr.xMax(), lr.yMin()})};
      // The clip is the upright box around the four transformed corners, so a rotated mask clips
      // to its bounds: a 100 x 100 square turned by 45 degrees clips to about 141 x 141.
      float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
      for (const Vec2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      }
      Rect r = Rect::MinMax(x0, y0, x1, y1);
      // Nested masks narrow each other: the children see only the overlap.
      s.childClip = s.childClipped ? Rect::Intersect(s.childClip, r) : r;
      s.childClipped = true;
    }
    l.states[static_cast<size_t>(i)] = s;
  }
}

// The result points into the batches of the root canvases, so it must be used before one of them
// rebuilds.
void Canvas::DrawOrder(std::vector<OrderedBatch>& out) {
  out.clear();
  for (Canvas* root : RootCanvases())
    for (const Batch& b : root->Batches()) out.push_back({root, &b});
  // Sorts over all roots, so a nested canvas of order 5 in a root of order 0 draws in front of
  // another root of order 3. It reads the canvas, not the copy in the batch, so a changed order
  // counts without a rebuild. Ties keep root order, then tree order.
  std::stable_sort(out.begin(), out.end(), [](const OrderedBatch& a, const OrderedBatch& b) {
    return a.batch->canvas->sortingOrder_ < b.batch->canvas->sortingOrder_;
  });
}

}  // namespace hs
