/*
 * Connects audio to scene loading: a clip name in a scene file becomes a shared clip, and
 * AudioSource is registered with the fields and methods reachable by name. The clip field is read
 * through the FieldTraits reader below.
 */
#include "engine/audio/AudioComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClipField.h"
#include "engine/audio/AudioSource.h"

namespace hs {

bool FieldTraits<std::shared_ptr<AudioClip>>::Read(const Value& v, std::shared_ptr<AudioClip>& out,
                                                   const FieldContext& ctx) {
  // Cleared first, so null succeeds with an empty clip and a value of the wrong type leaves no
  // earlier clip behind.
  out.reset();
  if (v.IsNull()) return true;
  if (!v.IsString()) return ctx.TypeError("a sound's resource name", v);
  out = AudioClip::Load(v.AsString(), /*decodeNow=*/false);  // decoded when first played
  if (out) return true;
  ctx.Error("there is no sound \"" + v.AsString() + "\" (.ogg or .wav) in the content folder");
  return false;
}

void RegisterAudioComponents(ComponentRegistry& r) {
  r.Add<AudioSource>()
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Method("Play", &AudioSource::Play)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause)
      .Method("Stop", &AudioSource::Stop);
}

}  // namespace hs
