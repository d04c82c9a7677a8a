#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <vector>

#include "engine/core/Log.h"

namespace hs {
namespace {
struct DeviceState {
  AudioBackend backend = AudioBackend::Null;
  int frequency = 0;
  int channels = 0;
  std::string driver;
  std::vector<float> scratch;
};

DeviceState& Device() {
  // Never destroyed, like the mixer: the exit hook below still reads it.
  static auto* d = new DeviceState();
  return *d;
}

// Runs on the device thread. SDL_mixer has already filled the stream with
// silence; its own channels stay unused (the mixer does volume, pitch and
// looping for every source).
void SDLCALL MixCallback(void*, Uint8* stream, int len) {
  DeviceState& d = Device();
  if (d.channels <= 0) return;
  int frames = len / static_cast<int>(sizeof(float)) / d.channels;
  auto* out = reinterpret_cast<float*>(stream);
  AudioSystem::mixer().Mix(out, frames, d.channels, d.frequency);
  for (int i = 0, n = frames * d.channels; i < n; ++i) out[i] = SDL_clamp(out[i], -1.f, 1.f);
}

// Closes the device when the program ends, before the mixer could go away.
struct CloseAtExit {
  ~CloseAtExit() { AudioSystem::UseNull(); }
} closeAtExit;
}  // namespace

AudioMixer& AudioSystem::mixer() {
  // Never destroyed: the device thread may still hold it while statics die.
  static auto* m = new AudioMixer();
  return *m;
}

AudioBackend AudioSystem::backend() { return Device().backend; }
int AudioSystem::deviceFrequency() { return Device().frequency; }
int AudioSystem::deviceChannels() { return Device().channels; }
const std::string& AudioSystem::deviceDriver() { return Device().driver; }

namespace {
// SDL2_mixer only opens the sound device (the mixing is ours), so it is
// opened with the first window's sound rather than linked: linked, it loads
// its dozens of decoder libraries on every start, headless ones included.
struct MixerLib {
  int (*open)(int, Uint16, int, int) = nullptr;
  int (*query)(int*, Uint16*, int*) = nullptr;
  void (*close)() = nullptr;
  void (*hook)(void (*)(void*, Uint8*, int), void*) = nullptr;
};
const MixerLib* Mixer() {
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
  return lib.open && lib.query && lib.close && lib.hook ? &lib : nullptr;
}
}  // namespace

bool AudioSystem::UseSdlMixer(std::string* error) {
  DeviceState& d = Device();
  if (d.backend == AudioBackend::SdlMixer) return true;
  auto fail = [&](const std::string& what) {
    std::string msg = "[Audio] " + what + ": " + SDL_GetError() + "; sound stays off";
    Log::Warning(msg);
    if (error) *error = msg;
    return false;
  };
  const MixerLib* mix = Mixer();
  if (!mix) {
    SDL_SetError("libSDL2_mixer-2.0.so.0 cannot be opened (install libsdl2-mixer-2.0-0)");
    return fail("no SDL2_mixer");
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("cannot start SDL audio");
  if (mix->open(48000, AUDIO_F32SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail("cannot open the sound device");
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  mix->query(&freq, &format, &channels);
  if (format != AUDIO_F32SYS || channels <= 0 || freq <= 0) {
    mix->close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail("the sound device refused float samples");
  }
  d.frequency = freq;
  d.channels = channels;
  const char* drv = SDL_GetCurrentAudioDriver();
  d.driver = drv ? drv : "";
  d.backend = AudioBackend::SdlMixer;
  mix->hook(MixCallback, nullptr);
  Log::Info("[Audio] sound device open (" + d.driver + ", " + std::to_string(freq) + " Hz, " +
            std::to_string(channels) + " channels)");
  return true;
}

void AudioSystem::UseNull() {
  DeviceState& d = Device();
  if (d.backend != AudioBackend::SdlMixer) return;
  const MixerLib* mix = Mixer();  // open, since the device is
  mix->hook(nullptr, nullptr);
  mix->close();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  d.backend = AudioBackend::Null;
  d.frequency = d.channels = 0;
  d.driver.clear();
}

}  // namespace hs
