#pragma once
// StepBot: what the level kinds' step verbs (StepVerb) play a level with: the
// level being played, the pointer, and pointer input a frame at a time. The
// autoplay bot (game/autoplay/AutoPlayer) is the one there is; the verbs know
// only this much of it, so a kind's verbs live with the kind.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace hs {

class GameObject;
class Level;
class Value;

class StepBot {
 public:
  virtual ~StepBot() = default;

  // The level being played (null once it is gone).
  virtual Level* level() const = 0;
  // Where the pointer is, in world units.
  virtual Vec2 pointer() const = 0;
  // Says why the running step cannot be done; the level fails with it.
  virtual void StepError(std::string why) = 0;
  // Resolves a step operand: a path inside the level (the object's collider
  // centre, else its position) or [x, y]. False with the step's error set.
  virtual bool Point(const Value& v, Vec2& out) = 0;
  virtual GameObject* Object(const Value& v) = 0;
  // The middle of an object's collider, else its position.
  static Vec2 AimPoint(const GameObject* g);
  // Pointer input, a frame each.
  virtual Routine PressAt(Vec2 world) = 0;
  virtual Routine MoveTo(Vec2 world) = 0;
  virtual Routine ReleaseAt(Vec2 world) = 0;
  // Moves the pressed pointer in steps of `unitsPerFrame`.
  virtual Routine Glide(Vec2 from, Vec2 to, float unitsPerFrame) = 0;
  // Lets at least `seconds` pass (one frame or more).
  virtual Routine Hold(float seconds) = 0;
  virtual Routine Tap(Vec2 world) = 0;
  virtual Routine Drag(Vec2 from, Vec2 to) = 0;
};

}  // namespace hs
