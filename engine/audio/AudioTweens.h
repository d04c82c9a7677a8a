#pragma once
#include "engine/tween/Tweens.h"

namespace hs {

class AudioSource;

namespace tween {

// Volume and pitch tweens of an audio source; the source is the tween's target,
// so Kill(source) stops them and they die with it.
Tween Fade(AudioSource* source, float to, float duration);
Tween Pitch(AudioSource* source, float to, float duration);

}  // namespace tween
}  // namespace hs
