/*
 * Resolves a bone by its path below a skeleton, then copies the bone's position and z rotation
 * onto this object, skipping the move when no bone is found or the bone is this object.
 */
#include "engine/anim/BoneFollower.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"

namespace hs {

Transform* BoneFollower::bone() const {
  if (!skeleton) return nullptr;
  Transform* root = skeleton->transform();
  if (boneName.empty() || boneName == "/") return root;
  return root->Find(boneName.front() == '/' ? boneName.substr(1) : boneName);
}

void BoneFollower::Follow() {
  Transform* b = bone();
  if (!b || b == transform()) return;
  if (followPosition) {
    Vec3 p = b->position();
    Vec3 own = transform()->position();
    // Only x and y follow; z stays this object's own.
    transform()->position({p.x, p.y, own.z});
  }
  if (followRotation) {
    Vec3 e = transform()->eulerAngles();
    transform()->eulerAngles({e.x, e.y, b->rotationZ()});
  }
}

}  // namespace hs
