#pragma once
// DragInterationInfo: a drag level's target and its success animations (a record
// inside LevelDrag's "InteractionInfo").
// Piece fields: target (transform), anims ([SkeletonAnimation]; a null entry
// closes a group: [A, B, null, C] plays A and B together, then C).
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace hs {

class SkeletonAnimation;

struct DragInterationInfo {
  std::vector<Ref<SkeletonAnimation>> anims;
  Ref<Transform> target;
};

}  // namespace hs
