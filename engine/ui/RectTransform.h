#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace hs {

// The UI rectangle of a scene object: anchors in the parent rectangle, pivot,
// size and anchored position.
//
// It works with the object's Transform: the rectangle keeps its anchored
// position, and the Transform's local position (the pivot's place relative to
// the parent rectangle's pivot) is derived from it whenever the rectangle or
// its parent's rectangle changes (at once through the setters, and for every
// UI object once a frame in the canvas pass). When something else moves the
// Transform (a tween, a script, re-parenting), the rectangle notices on its
// next sync and takes the new place as its anchored position. Sizes that follow
// the parent (split anchors) are worked out when read. A copy keeps its
// anchored position, whatever parent it lands under.
class RectTransform final : public Component {
  HS_COMPONENT(RectTransform)

 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  RectTransform() = default;
  // Copies the geometry only; the parent lookup is redone for the copy.
  RectTransform(const RectTransform& o)
      : Component(o),
        anchorMin_(o.anchorMin_),
        anchorMax_(o.anchorMax_),
        pivot_(o.pivot_),
        sizeDelta_(o.sizeDelta_),
        ap_(o.anchoredPosition()),
        adoptLocal_(false) {}

  Vec2 anchorMin() const { return anchorMin_; }
  void anchorMin(Vec2 v);
  Vec2 anchorMax() const { return anchorMax_; }
  void anchorMax(Vec2 v);
  Vec2 pivot() const { return pivot_; }
  void pivot(Vec2 v);
  // Size relative to the anchors' span (the size itself when the anchors meet).
  Vec2 sizeDelta() const { return sizeDelta_; }
  void sizeDelta(Vec2 v);
  // Pivot relative to the anchors' reference point.
  Vec2 anchoredPosition() const;
  void anchoredPosition(Vec2 v);
  // Lower-left and upper-right corners relative to the anchors.
  Vec2 offsetMin() const;
  void offsetMin(Vec2 v);
  Vec2 offsetMax() const;
  void offsetMax(Vec2 v);
  // Sets several at once (a single refit of the children).
  void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta, Vec2 anchoredPosition);

  // The rectangle in local space (origin at the pivot).
  Rect rect() const;
  Vec2 size() const;
  // The rectangle of the parent object, or null when it has none.
  RectTransform* parentRect() const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one edge of the parent and places the rectangle `inset` from it.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec3 out[4]) const;
  void GetLocalCorners(Vec3 out[4]) const;
  // The rectangle in world space, assuming no rotation.
  Rect worldRect() const;
  // A world point (for screen-space canvases: a screen pixel, origin at the
  // bottom left) in this rectangle's local space.
  Vec2 WorldToLocal(Vec2 world) const;
  bool ContainsWorldPoint(Vec2 world) const;

  // Runs every pending layout of every canvas now.
  static void ForceUpdateLayout();

  // Brings the Transform's local position in line with the rectangle (and
  // takes over a move made on the Transform since the last sync).
  void Sync() const;
  // Sync of this rectangle and everything under it, parents first.
  void SyncTree() const;

 private:
  template <class F>
  void Change(F&& f);
  Vec2 ReferencePoint(Vec2 parentSize, Vec2 parentPivot) const;
  void ParentGeometry(Vec2* size, Vec2* pivot) const;
  void SyncChildren() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  // The anchored position, and what the last sync wrote and was based on.
  mutable Vec2 ap_;
  mutable Vec2 lastLocal_, lastRef_;
  mutable const Transform* lastParent_ = nullptr;
  mutable bool synced_ = false;
  // A new component takes the Transform's place; a copy keeps its anchored position.
  bool adoptLocal_ = true;
  mutable const Transform* cachedParentT_ = nullptr;
  mutable Ref<RectTransform> cachedParentRect_;
};

}  // namespace hs
