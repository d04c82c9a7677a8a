/*
 * Orders the panels by one shared counter that rises with each show, so the top panel is the
 * raised one with the highest number. A show stamps the panel and clears its pending hide before
 * the animation runs. A hide sets that flag first, so the panel stops counting as up even while it
 * still slides out.
 */
#include "game/ui/UICore.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ui/UIAnimation.h"

namespace hs {

void UICore::Awake() {
  if (!anim) anim = GetComponent<UIAnimation>();
}

// A panel placed inactive in the scene has not woken yet: find its animation now.
namespace {
uint64_t showCounter = 0;
}

void UICore::MarkShown() {
  shownAt = ++showCounter;
  hidePending_ = false;
}

void UICore::Show(std::function<void()> onDone) {
  MarkShown();
  if (!anim) anim = GetComponent<UIAnimation>();
  if (anim) anim->Show(nullptr, std::move(onDone), true);
}

void UICore::Hide() {
  hidePending_ = true;
  if (!anim) anim = GetComponent<UIAnimation>();
  if (anim) anim->Hide(nullptr);
}

UIAnimStatus UICore::state() const {
  UIAnimation* a = anim ? anim.get() : GetComponent<UIAnimation>();
  return a ? a->status : UIAnimStatus::IsHide;
}

bool UICore::IsUp() const {
  UIAnimStatus s = state();
  return !hidePending_ && gameObject() && gameObject()->activeInHierarchy() &&
         (s == UIAnimStatus::IsShow || s == UIAnimStatus::IsAnimationShow);
}

UICore* UICore::Top(Scene& scene) {
  UICore* top = nullptr;
  // Inactive panels are searched too, but IsUp then rejects them.
  for (UICore* c : scene.FindObjectsOfType<UICore>(true))
    if (c->shownAt > 0 && c->IsUp() && (!top || c->shownAt > top->shownAt)) top = c;
  return top;
}

}  // namespace hs
