#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hs {

class SkeletonAnimation;
class Transform;

// Keeps this object on a bone (an object below a skeleton) each frame, after
// the animations have moved it. In a piece:
//   { "type": "BoneFollower", "skeleton": "/Character", "bone": "Body/Arm",
//     "followPosition": true, "followRotation": false }
class BoneFollower final : public Component {
  HS_COMPONENT(BoneFollower)

 public:
  Ref<SkeletonAnimation> skeleton;
  std::string boneName;
  bool followPosition = true;
  bool followRotation = true;

  // The bone's transform (null when the skeleton or the bone is missing).
  Transform* bone() const;
  // Moves onto the bone now.
  void Follow();

 protected:
  void Start() override { Follow(); }
  void LateUpdate() override { Follow(); }
};

}  // namespace hs
