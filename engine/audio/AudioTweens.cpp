/*
 * Builds tweens that read and write a source's volume or pitch through its own accessors, holding
 * it by raw pointer; a null source logs an error and yields a default Tween.
 */
#include "engine/audio/AudioTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Assert.h"

namespace hs::tween {

Tween Fade(AudioSource* s, float to, float duration) {
  HS_CHECK(s, "Tween Fade: the audio source is missing", {});
  return Float([s] { return s->volume(); }, [s](float v) { s->volume(v); }, to, duration)
      .SetTarget(s);
}

Tween Pitch(AudioSource* s, float to, float duration) {
  HS_CHECK(s, "Tween Pitch: the audio source is missing", {});
  return Float([s] { return s->pitch(); }, [s](float v) { s->pitch(v); }, to, duration)
      .SetTarget(s);
}

}  // namespace hs::tween
