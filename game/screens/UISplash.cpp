/*
 * Picks a random character at start and again whenever the accumulated frame time reaches a
 * positive interval.
 */
#include "game/screens/UISplash.h"
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Time.h"
#include "engine/ui/Slider.h"

namespace hs {

namespace {
std::mt19937& Rng() { return Random::Engine(); }
}  // namespace

void UISplash::Start() { PickCharacter(); }

void UISplash::Update() {
  deltaTime += Time::deltaTime();
  if (interval > 0 && deltaTime >= interval) {
    // Subtracting keeps the overshoot: at interval 3, a total of 3.2 leaves 0.2 towards the next
    // change.
    deltaTime -= interval;
    PickCharacter();
  }
}

void UISplash::PickCharacter() {
  if (listAsset.empty() || !anim) return;
  // Both bounds are inclusive, hence size - 1.
  std::uniform_int_distribution<int> pick(0, static_cast<int>(listAsset.size()) - 1);
  index = pick(Rng());
  anim->SetSkeletonData(listAsset[static_cast<size_t>(index)]);
  anim->Initialize();
  anim->SetAnimation(0, "3", true);
}

void UISplash::Setpercent(float percent) {
  if (sld) sld->value(percent);
}

}  // namespace hs
