// The browser build links SDL2_mixer (a page cannot open libraries).
#include <SDL2/SDL_mixer.h>

#include "engine/audio/MixerLib.h"

namespace hs {

const MixerLib* MixerLib::Get() {
  static const MixerLib lib{Mix_OpenAudio, Mix_QuerySpec, Mix_CloseAudio, Mix_HookMusic};
  return &lib;
}

}  // namespace hs
