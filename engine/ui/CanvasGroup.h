#pragma once
#include "engine/core/Component.h"

namespace hs {

// Opacity and input switches for an object and everything under it. Nested
// groups multiply their opacity and combine their switches, unless a group
// ignores its parents.
class CanvasGroup final : public Component {
  HS_COMPONENT(CanvasGroup)

 public:
  float alpha() const { return alpha_; }
  void alpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
  bool interactable() const { return interactable_; }
  void interactable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void blocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void ignoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // The combined effect of every enabled group on `object` and above it.
  static Effect EffectOn(const class GameObject* object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace hs
