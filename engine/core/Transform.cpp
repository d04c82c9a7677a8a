/*
 * Links transforms into a tree and converts between local and world space. Only local position,
 * angles and scale are stored; world values are worked out on each call by walking the parent
 * chain, so there is no cache to refresh after a change. Parentless transforms live in the scene's
 * root list, which takes the place of a parent's child list. Reordering and reparenting must call
 * MarkHierarchyChanged, since the scene caches its walk of the tree.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace hs {

Transform* Transform::GetChild(int i) const {
  return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)] : nullptr;
}

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene()->roots();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene()->rootsMutable();
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  // Erased before clamping, so the index counts the list without this transform: moving A to 2 in
  // {A, B, C} leaves {B, C} and gives {B, C, A}.
  list.erase(it);
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  scene()->MarkHierarchyChanged();
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::Find(const std::string& path) const {
  const Transform* cur = this;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    // The first live child with the name is followed, with no backtracking: of two children called
    // Arm, only the first is searched for Hand.
    for (Transform* c : cur->children_)
      if (!c->IsDestroyed() && c->gameObject()->name() == part) {
        next = c;
        break;
      }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(cur == this ? nullptr : cur);
}

void Transform::VisitDepthFirst(const std::function<bool(Transform*)>& visit) {
  if (!visit(this)) return;
  // Index loop: a visitor may add children.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->VisitDepthFirst(visit);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // IsChildOf counts the transform itself, so this also refuses a transform as its own parent; a
  // cycle would keep the parent walks from ending.
  if (newParent && newParent->IsChildOf(this)) {
    Log::Error("SetParent: a transform cannot become a child of its own descendant", gameObject());
    return;
  }
  // World values are read while the old parent chain is still linked; after the relink they would
  // be measured under the new one.
  Vec3 worldPos = position();
  float worldRot = rotationZ();
  Vec3 worldScale = lossyScale();
  Scene* s = scene();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  } else {
    s->RemoveRoot(this);
  }
  parent_ = newParent;
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    s->rootsMutable().push_back(this);
  }
  if (worldPositionStays) {
    position(worldPos);
    Vec3 e = localEuler_;
    // Only z is made up for: world 90 under a parent at 30 becomes local 60, while x and y keep
    // their local angles.
    e.z = worldRot - (parent_ ? parent_->rotationZ() : 0.f);
    localEuler_ = e;
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                   ps.z != 0 ? worldScale.z / ps.z : 0};
  }
  s->MarkHierarchyChanged();
  GameObject* go = gameObject();
  bool shouldBeActive =
      go->activeSelf() && (!parent_ || parent_->gameObject()->activeInHierarchy());
  if (shouldBeActive != go->activeInHierarchy()) go->SetActiveInHierarchy(shouldBeActive);
}

Vec3 Transform::localEulerAngles() const {
  return {Repeat360(localEuler_.x), Repeat360(localEuler_.y), Repeat360(localEuler_.z)};
}

float Transform::rotationZ() const {
  float z = 0;
  for (const Transform* t = this; t; t = t->parent_) z += t->localEuler_.z;
  return z;
}

Vec3 Transform::eulerAngles() const {
  Vec3 e;
  for (const Transform* t = this; t; t = t->parent_) e += t->localEuler_;
  return {Repeat360(e.x), Repeat360(e.y), Repeat360(e.z)};
}

void Transform::eulerAngles(Vec3 world) {
  Vec3 p;
  for (const Transform* t = parent_; t; t = t->parent_) p += t->localEuler_;
  // Stored unwrapped: world 10 under parents summing to 350 gives -340, and the getter wraps the
  // sum back to 10.
  localEuler_ = world - p;
}

Vec3 Transform::lossyScale() const {
  Vec3 s{1, 1, 1};
  for (const Transform* t = this; t; t = t->parent_)
    s = {s.x * t->localScale_.x, s.y * t->localScale_.y, s.z * t->localScale_.z};
  return s;
}

Vec3 Transform::TransformPoint(Vec3 p) const {
  for (const Transform* t = this; t; t = t->parent_) {
    // Scale, then rotate, then translate: (1, 0) with scale 2, 90 degrees and position (5, 0) goes
    // to (2, 0), (0, 2), then (5, 2).
    float r = t->localEuler_.z * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    float x = p.x * t->localScale_.x, y = p.y * t->localScale_.y;
    p = {x * c - y * s + t->localPosition_.x, x * s + y * c + t->localPosition_.y,
         p.z * t->localScale_.z + t->localPosition_.z};
  }
  return p;
}

Vec2 Transform::TransformVector(Vec2 v) const {
  // Subtracting the mapped origin cancels the translations, leaving rotation and scale.
  Vec3 a = TransformPoint({0, 0, 0});
  Vec3 b = TransformPoint({v.x, v.y, 0});
  return {b.x - a.x, b.y - a.y};
}

Vec3 Transform::InverseTransformPoint(Vec3 p) const {
  // Walk from the root down, undoing each level.
  std::vector<const Transform*> chain;
  for (const Transform* t = this; t; t = t->parent_) chain.push_back(t);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Transform* t = *it;
    // Undoes TransformPoint's steps in reverse: translation, rotation, then scale. A zero scale
    // cannot be divided out and gives 0 on that axis.
    float x = p.x - t->localPosition_.x, y = p.y - t->localPosition_.y;
    float r = -t->localEuler_.z * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    float rx = x * c - y * s, ry = x * s + y * c;
    p = {t->localScale_.x != 0 ? rx / t->localScale_.x : 0,
         t->localScale_.y != 0 ? ry / t->localScale_.y : 0,
         t->localScale_.z != 0 ? (p.z - t->localPosition_.z) / t->localScale_.z : 0};
  }
  return p;
}

Vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::position(Vec3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

}  // namespace hs
