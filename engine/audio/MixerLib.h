#pragma once
#include <SDL2/SDL.h>

namespace hs {

// The few SDL2_mixer calls the audio system makes (it only opens the sound
// device; the mixing is ours). On the desktop the library is opened with the
// first window's sound rather than linked: linked, it loads its dozens of
// decoder libraries on every start, headless ones included. The browser build
// links it and has its own Get.
struct MixerLib {
  int (*open)(int, Uint16, int, int) = nullptr;
  int (*query)(int*, Uint16*, int*) = nullptr;
  void (*close)() = nullptr;
  void (*hook)(void (*)(void*, Uint8*, int), void*) = nullptr;

  // Null when the library cannot be had.
  static const MixerLib* Get();
};

}  // namespace hs
