#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace hs {

// The UI rectangle of a scene object: anchors in the parent rectangle, pivot,
// size and anchored position.
//
// The object's Transform stays the one source of its place: the anchored
// position is read from and written to the Transform's local position (the
// pivot's place relative to the parent rectangle's pivot), so tweens and
// re-parenting that move the Transform move the rectangle too. Sizes that
// follow the parent (split anchors) are worked out when read. When a
// rectangle's size or pivot changes, its children's local positions are
// refitted at once so that they keep their anchored positions.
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
        sizeDelta_(o.sizeDelta_) {}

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

  // Called by a parent whose size or pivot changed.
  void ParentResized(Vec2 oldParentSize, Vec2 oldParentPivot);

 private:
  template <class F>
  void Change(F&& f);
  Vec2 ReferencePoint(Vec2 parentSize, Vec2 parentPivot) const;
  void ParentGeometry(Vec2* size, Vec2* pivot) const;
  void WriteAnchored(Vec2 ap, Vec2 parentSize, Vec2 parentPivot);
  void RefitChildren(Vec2 oldSize, Vec2 oldPivot);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  mutable const Transform* cachedParentT_ = nullptr;
  mutable Ref<RectTransform> cachedParentRect_;
};

}  // namespace hs
