#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hs {

// Position, rotation (Euler angles in degrees) and scale, and the place in the
// hierarchy. The world is 2D: rotation about z and scale in x/y shape what is
// drawn; x/y angles and z are kept as given.
class Transform final : public Component {
  HS_COMPONENT_NOCOPY(Transform)

 public:
  Transform() = default;

  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void parent(Transform* p) { SetParent(p, true); }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  // Child by path relative to this one ("Arm/Hand").
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform* other) const;
  Transform* root() const;
  // Depth first, parent before children; the visitor returns false to skip a subtree.
  void VisitDepthFirst(const std::function<bool(Transform*)>& visit);

  Vec3 localPosition() const { return localPosition_; }
  void localPosition(Vec3 p) { localPosition_ = p; }
  // Local Euler angles, each in [0, 360).
  Vec3 localEulerAngles() const;
  // As last set (not wrapped); tweens read and write these.
  Vec3 localEulerAnglesRaw() const { return localEuler_; }
  void localEulerAngles(Vec3 e) { localEuler_ = e; }
  Vec3 localScale() const { return localScale_; }
  void localScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  void position(Vec3 world);
  Vec3 eulerAngles() const;  // world, each in [0, 360)
  void eulerAngles(Vec3 world);
  float rotationZ() const;  // world z angle, not wrapped
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec2 TransformVector(Vec2 local) const;

 private:
  friend class GameObject;
  friend class Scene;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_;
  Vec3 localEuler_;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace hs
