#include "game/ui/UICore.h"

#include "engine/core/GameObject.h"
#include "game/ui/UIAnimation.h"

namespace hs {

void UICore::Awake() {
  if (!anim) anim = GetComponent<UIAnimation>();
}

// A panel placed inactive in the scene has not woken yet: find its animation now.
void UICore::Show(std::function<void()> onDone) {
  if (!anim) anim = GetComponent<UIAnimation>();
  if (anim) anim->Show(nullptr, std::move(onDone), true);
}

void UICore::Hide() {
  if (!anim) anim = GetComponent<UIAnimation>();
  if (anim) anim->Hide(nullptr);
}

UIAnimStatus UICore::state() const {
  UIAnimation* a = anim ? anim.get() : GetComponent<UIAnimation>();
  return a ? a->status : UIAnimStatus::IsHide;
}

}  // namespace hs
