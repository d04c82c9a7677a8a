/*
 * Alternates a character between idling and walking with one timer. Start caches the animation and
 * walk length; Update adds frame time and, when the current phase has run out, resets the timer
 * and switches clip and state.
 */
#include "game/level/AnimalMoving.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/level/Level.h"

namespace hs {

float AnimalMoving::RandomIdle() {
  std::mt19937& rng = Random::Engine();
  // Both ends possible: the closed interval [3, 8].
  std::uniform_real_distribution<float> d(3.f, std::nextafter(8.f, 9.f));
  // The bound is one float step above 8, so the draw may land there; min brings it back.
  return std::min(d(rng), 8.f);
}

void AnimalMoving::Start() {
  anim = GetComponent<SkeletonAnimation>();
  idleDuration = RandomIdle();
  animalState = AnimalState::IDLE;
  walkDuration = Level::AnimDuration(anim.get(), animWalk);
}

void AnimalMoving::Update() {
  currentTime += Time::deltaTime();
  if (animalState == AnimalState::WALK) {
    if (currentTime >= walkDuration) {
      currentTime = 0;
      Level::PlayAnim(anim.get(), animIdle, true);
      animalState = AnimalState::IDLE;
    }
  } else if (currentTime >= idleDuration) {
    currentTime = 0;
    Level::PlayAnim(anim.get(), animWalk, true);
    animalState = AnimalState::WALK;
    // Drawn as the walk begins, ready for the next idle.
    idleDuration = RandomIdle();
  }
}

}  // namespace hs
