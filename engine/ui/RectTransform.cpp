/*
 * Derives a rectangle's size and place from its anchors, pivot, sizeDelta_ and ap_, and keeps the
 * object's Transform in step. Sync is the meeting point: it takes in moves made directly on the
 * Transform, then writes back the position that the anchors call for. Setters sync before changing
 * anything and again afterwards, and pass a change of size or pivot down to the children.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace hs {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

// Looks at the direct parent only; a parent without a RectTransform gives null even if one sits
// higher up.
RectTransform* RectTransform::parentRect() const {
  Transform* t = transform();
  const Transform* p = t ? t->parent() : nullptr;
  if (!p) return nullptr;
  // Remember the answer only while it is a live rectangle: a parent that gains
  // one later is then found on the next call.
  if (p != cachedParentT_ || !cachedParentRect_) {
    cachedParentT_ = p;
    cachedParentRect_ = p->gameObject()->GetComponent<RectTransform>();
  }
  return cachedParentRect_.get();
}

// Without a parent rectangle the size is zero, so the anchors add nothing and the anchored
// position equals the local position.
void RectTransform::ParentGeometry(Vec2* size, Vec2* pivot) const {
  if (RectTransform* p = parentRect()) {
    *size = p->size();
    *pivot = p->pivot_;
  } else {
    *size = {0, 0};
    *pivot = {0.5f, 0.5f};
  }
}

// The anchors' share of the parent plus sizeDelta_: anchors 0 to 1 in a parent 400 wide with a
// delta of -20 give 380. Stretched rectangles ask up the chain of parents.
Vec2 RectTransform::size() const {
  Vec2 s = sizeDelta_;
  Vec2 span = anchorMax_ - anchorMin_;
  if (span.x != 0 || span.y != 0) {
    if (RectTransform* p = parentRect()) s += Mul(span, p->size());
  }
  return s;
}

// Local space has its origin at the pivot: width 100 with pivot 0.25 spans -25 to 75.
Rect RectTransform::rect() const {
  Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::ReferencePoint(Vec2 parentSize, Vec2 parentPivot) const {
  // The anchors' point that lines up with this pivot, relative to the parent's pivot.
  Vec2 a = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
  return Mul(parentSize, a - parentPivot);
}

// Must run before ap_ is read or changed, because a move made on the Transform is only noticed
// here.
void RectTransform::Sync() const {
  Transform* t = transform();
  if (!t) return;
  Vec3 lp = t->localPosition();
  Vec2 local = lp.xy();
  const Transform* parent = t->parent();
  Vec2 ps, pp;
  ParentGeometry(&ps, &pp);
  Vec2 ref = ReferencePoint(ps, pp);
  if (synced_) {
    // Tested before the plain move, since lastRef_ belongs to the old parent and means nothing
    // under the new one.
    if (parent != lastParent_)
      ap_ = local - ref;  // re-parented: the Transform already holds its new place
    else if (local != lastLocal_)
      ap_ = local - lastRef_;  // moved from outside since the last sync
  } else if (adoptLocal_) {
    ap_ = local - ref;
  }
  // An outside move is measured from the old reference, then placed from the new one. If the
  // reference was 200 and goes to 250 while the Transform was moved to 230, ap_ becomes 30 and the
  // result is 280.
  Vec2 want = ref + ap_;
  if (want != local) t->localPosition({want.x, want.y, lp.z});
  // Records the position just written, so the next Sync does not mistake it for an outside move.
  lastLocal_ = want;
  lastRef_ = ref;
  lastParent_ = parent;
  synced_ = true;
}

void RectTransform::SyncChildren() const {
  Transform* t = transform();
  if (!t) return;
  // The descent ends at a child without a RectTransform; rectangles below it are not visited.
  for (Transform* c : t->children()) {
    if (c->IsDestroyed()) continue;
    if (auto* r = c->gameObject()->GetComponent<RectTransform>()) r->SyncTree();
  }
}

void RectTransform::SyncTree() const {
  Sync();
  SyncChildren();
}

Vec2 RectTransform::anchoredPosition() const {
  Sync();
  return ap_;
}

void RectTransform::anchoredPosition(Vec2 v) {
  // Takes in a pending outside move first; otherwise the second Sync would find it and replace v.
  Sync();
  if (v == ap_) return;
  ap_ = v;
  Sync();
}

// Syncs with the old geometry, applies f, then syncs with the new. Children are visited only when
// size or pivot changed, the two things their reference points take from this rectangle.
template <class F>
void RectTransform::Change(F&& f) {
  Sync();
  Vec2 oldSize = size();
  Vec2 oldPivot = pivot_;
  f();
  Sync();
  if (size() != oldSize || pivot_ != oldPivot) SyncChildren();
}

void RectTransform::anchorMin(Vec2 v) {
  if (v != anchorMin_) Change([&] { anchorMin_ = v; });
}
void RectTransform::anchorMax(Vec2 v) {
  if (v != anchorMax_) Change([&] { anchorMax_ = v; });
}
void RectTransform::pivot(Vec2 v) {
  // The anchored position is kept, so the rectangle moves around its new pivot.
  if (v != pivot_) Change([&] { pivot_ = v; });
}
void RectTransform::sizeDelta(Vec2 v) {
  if (v != sizeDelta_) Change([&] { sizeDelta_ = v; });
}

// Changes all five values in one step, so the children are synced at most once.
void RectTransform::Set(Vec2 aMin, Vec2 aMax, Vec2 piv, Vec2 sd, Vec2 ap) {
  Sync();
  if (aMin == anchorMin_ && aMax == anchorMax_ && piv == pivot_ && sd == sizeDelta_ && ap == ap_)
    return;
  Change([&] {
    anchorMin_ = aMin;
    anchorMax_ = aMax;
    pivot_ = piv;
    sizeDelta_ = sd;
    ap_ = ap;
  });
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + Mul(sizeDelta_, Vec2{1, 1} - pivot_);
}
// Moves the lower left corner and leaves the upper right one. With delta 100, pivot 0.5 and
// position 0, going from -50 to -30 gives delta 80 and position 10, so offsetMax stays 50.
void RectTransform::offsetMin(Vec2 v) {
  Vec2 offset = v - offsetMin();
  Vec2 sd = sizeDelta_ - offset;
  Vec2 ap = anchoredPosition() + Mul(offset, Vec2{1, 1} - pivot_);
  Set(anchorMin_, anchorMax_, pivot_, sd, ap);
}
void RectTransform::offsetMax(Vec2 v) {
  Vec2 offset = v - offsetMax();
  Vec2 sd = sizeDelta_ + offset;
  Vec2 ap = anchoredPosition() + Mul(offset, pivot_);
  Set(anchorMin_, anchorMax_, pivot_, sd, ap);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
  int i = static_cast<int>(axis);
  Vec2 ps, pp;
  ParentGeometry(&ps, &pp);
  Vec2 sd = sizeDelta_;
  // The anchors already supply this much: for a size of 150 with anchors 0.25 to 0.75 in a parent
  // 400 wide, the span is 200 and the delta -50.
  float span = i == 0 ? (anchorMax_.x - anchorMin_.x) * ps.x : (anchorMax_.y - anchorMin_.y) * ps.y;
  (i == 0 ? sd.x : sd.y) = s - span;
  sizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float s) {
  bool vertical = edge == Edge::Top || edge == Edge::Bottom;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchor = end ? 1.f : 0.f;
  Vec2 aMin = anchorMin_, aMax = anchorMax_, sd = sizeDelta_;
  Vec2 ap = anchoredPosition();
  if (vertical) {
    aMin.y = aMax.y = anchor;
    sd.y = s;
    ap.y = end ? -inset - s * (1 - pivot_.y) : inset + s * pivot_.y;
  } else {
    aMin.x = aMax.x = anchor;
    sd.x = s;
    ap.x = end ? -inset - s * (1 - pivot_.x) : inset + s * pivot_.x;
  }
  Set(aMin, aMax, pivot_, sd, ap);
}

// Order is bottom left, top left, top right, bottom right.
void RectTransform::GetLocalCorners(Vec3 out[4]) const {
  Rect r = rect();
  out[0] = {r.xMin(), r.yMin(), 0};
  out[1] = {r.xMin(), r.yMax(), 0};
  out[2] = {r.xMax(), r.yMax(), 0};
  out[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  GetLocalCorners(out);
  Transform* t = transform();
  if (!t) return;
  for (int i = 0; i < 4; ++i) out[i] = t->TransformPoint(out[i]);
}

// Encloses all four corners, so a rotated rectangle gives a box larger than itself.
Rect RectTransform::worldRect() const {
  Vec3 c[4];
  GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x), x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y), y1 = std::max(y1, c[i].y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

Vec2 RectTransform::WorldToLocal(Vec2 world) const {
  Transform* t = transform();
  return t ? t->InverseTransformPoint(Vec3(world)).xy() : world;
}

// Tests in local space, so rotation and scale are respected, unlike a test against worldRect.
bool RectTransform::ContainsWorldPoint(Vec2 world) const {
  Rect r = rect();
  Vec2 p = WorldToLocal(world);
  // Edges count as inside so that a press on the last pixel row still hits.
  return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

void RectTransform::ForceUpdateLayout() { Canvas::ForceUpdateCanvases(); }

}  // namespace hs
