#pragma once
// UISplash: the splash screen: a character (one of listAsset, at random)
// playing its animation "3" in a loop, changed at random every `interval`
// seconds of game time, over the loading bar the screen flow fills.
//
// Scene fields: sld (Slider), anim (SkeletonGraphic), listAsset (skeleton data
// sets), interval (seconds, 3).
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "game/ui/UICore.h"

namespace hs {

class Slider;

class UISplash : public UICore {
  HS_COMPONENT(UISplash)

 public:
  Ref<Slider> sld;
  Ref<SkeletonAnimation> anim;
  std::vector<SkeletonDataAsset> listAsset;
  float deltaTime = 0;
  float interval = 3;
  int index = 0;

  void Setpercent(float percent);
  // A random character (the same one may come again).
  void PickCharacter();
  // The splash is not closed by the back key.
  void OnBack() override {}

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace hs
