#pragma once
#include "engine/anim/SkeletonAnimation.h"

namespace hs {

// The UI variant of SkeletonAnimation: a character drawn on a canvas. The rig
// is UI objects (RectTransforms with Images) below this one; position tracks
// move their anchored positions (the local position), and colour, alpha and
// sprite tracks act on their Graphic / Image instead of a SpriteRenderer.
// Clips, tracks and the API are those of SkeletonAnimation.
class SkeletonGraphic final : public SkeletonAnimation {
  HS_COMPONENT(SkeletonGraphic)

 protected:
  bool ReadColor(GameObject& target, Color& out) const override;
  void WriteColor(GameObject& target, Color c) override;
  bool ReadSprite(GameObject& target, std::string& out) const override;
  void WriteSprite(GameObject& target, const std::string& source) override;
};

}  // namespace hs
