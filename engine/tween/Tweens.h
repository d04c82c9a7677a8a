#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/TweenManager.h"

namespace hs {

class Transform;
class Object;

// The tween library's front: typed tweens and shortcuts on the active scene's
// TweenManager. With no active scene every call returns an empty handle.
namespace tween {

TweenManager* Manager();

Tween Float(std::function<float()> get, std::function<void(float)> set, float to, float duration);
Tween Vector2(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration);
Tween Vector3(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration);
Tween ColorTo(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);

// Calls `fn` after `seconds` (game time, or real time when unscaled).
Tween DelayedCall(float seconds, std::function<void()> fn, bool unscaled = false);

// Transform shortcuts; each tween takes the transform as its target.
Tween Move(Transform* t, Vec3 to, float duration);
Tween LocalMove(Transform* t, Vec3 to, float duration);
Tween LocalMoveX(Transform* t, float to, float duration);
Tween LocalMoveY(Transform* t, float to, float duration);
Tween LocalMoveZ(Transform* t, float to, float duration);
Tween Scale(Transform* t, float to, float duration);
Tween Scale(Transform* t, Vec3 to, float duration);
// Euler angles in degrees, not wrapped: (0, 0, -360) is one whole turn.
Tween LocalRotate(Transform* t, Vec3 to, float duration);
Tween Rotate(Transform* t, Vec3 to, float duration);
Tween ShakePosition(Transform* t, float duration, float strength, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);

int Kill(const Object* target, bool complete = false);
int Kill(const std::string& id, bool complete = false);
int Complete(const Object* target);

}  // namespace tween
}  // namespace hs
