/*
 * Loads SDL2_mixer at run time and looks up four of its functions.
 */
#include "engine/audio/MixerLib.h"

#include <dlfcn.h>

namespace hs {

const MixerLib* MixerLib::Get() {
  // Runs once, so a failed load is remembered too and not tried again.
  static const MixerLib lib = [] {
    MixerLib m;
    void* h = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!h) return m;
    m.open = reinterpret_cast<decltype(m.open)>(dlsym(h, "Mix_OpenAudio"));
    m.query = reinterpret_cast<decltype(m.query)>(dlsym(h, "Mix_QuerySpec"));
    m.close = reinterpret_cast<decltype(m.close)>(dlsym(h, "Mix_CloseAudio"));
    m.hook = reinterpret_cast<decltype(m.hook)>(dlsym(h, "Mix_HookMusic"));
    return m;
  }();
  // A single missing function counts as no library, so callers need one null check.
  return lib.open && lib.query && lib.close && lib.hook ? &lib : nullptr;
}

}  // namespace hs
