#pragma once
#include <cstdint>
#include <string>

#include "engine/audio/AudioMixer.h"

namespace hs {

enum class AudioBackend { Null, SdlMixer };

// Which device plays the mix. The null backend (the default, used headless and
// in tests) has no device: each source moves its playback on with the frame's
// unscaled time. The SDL2_mixer backend opens the sound device (set
// SDL_AUDIODRIVER=dummy where there is no sound card) and the device thread
// pulls the mix in real time.
class AudioSystem {
 public:
  static AudioMixer& mixer();
  static AudioBackend backend();
  // True when a device moves playback on by itself.
  static bool realtime() { return backend() != AudioBackend::Null; }

  // Opens the sound device; on failure logs why, keeps the null backend and
  // returns false.
  static bool UseSdlMixer(std::string* error = nullptr);
  // Closes the device, if open.
  static void UseNull();

  // The open device's figures (0 on the null backend).
  static int deviceFrequency();
  static int deviceChannels();
  static const std::string& deviceDriver();
  // Frames the device has pulled since it opened.
  static uint64_t mixedFrames() { return mixer().mixedFrames(); }
};

}  // namespace hs
