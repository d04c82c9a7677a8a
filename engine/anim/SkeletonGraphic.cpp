/*
 * Routes colour through a target's Graphic and sprites through its Image, and falls back to the
 * base class's SpriteRenderer handling when that component is absent. SkeletonAnimation calls
 * these to sample, store and restore poses, so a read and its matching write must pick the same
 * component.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace hs {

bool SkeletonGraphic::ReadColor(GameObject& target, Color& out) const {
  if (auto* g = target.GetComponent<Graphic>()) {
    out = g->color();
    return true;
  }
  return SkeletonAnimation::ReadColor(target, out);
}

void SkeletonGraphic::WriteColor(GameObject& target, Color c) {
  if (auto* g = target.GetComponent<Graphic>())
    g->color(c);
  else
    SkeletonAnimation::WriteColor(target, c);
}

bool SkeletonGraphic::ReadSprite(GameObject& target, std::string& out) const {
  if (auto* i = target.GetComponent<Image>()) {
    out = i->spriteSource();
    return true;
  }
  return SkeletonAnimation::ReadSprite(target, out);
}

void SkeletonGraphic::WriteSprite(GameObject& target, const std::string& source) {
  if (auto* i = target.GetComponent<Image>()) {
    // Skips a source that is already set, as the base class does.
    if (i->spriteSource() != source) i->spriteSource(source);
  } else {
    SkeletonAnimation::WriteSprite(target, source);
  }
}

}  // namespace hs
