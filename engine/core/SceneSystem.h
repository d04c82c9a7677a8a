#pragma once

namespace hs {

class Object;

// A system a higher module installs in the scene's frame (the tweens): the
// scene ticks it in its phase and tells it when an object goes, without
// knowing the module.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void Tick(float deltaTime, float unscaledDeltaTime) = 0;
  // `object` is being destroyed: drop what refers to it.
  virtual void ObjectDestroyed(const Object* object) = 0;
  // Seconds of game time until it next has work (0: every frame; a huge
  // number: nothing pending). A system that cannot tell says 0.
  virtual double NextDue() const { return 0; }
};

}  // namespace hs
