// Sound files (WAV and OGG, told apart by their header): any bytes either
// decode to a clip or are refused with a reason.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

// SDL keeps one-time allocations (thread-local error and conversion state)
// where the leak checker cannot see them; each is made once per process, not
// per input (checked by running one input many times).
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    hs::Log::SetSink([](const hs::LogEntry&) {});
    return true;
  }();
  (void)quiet;
  std::string error;
  auto clip = hs::AudioClip::Decode(std::vector<uint8_t>(data, data + size), "fuzz", &error);
  if (!clip && error.empty()) std::abort();
  return 0;
}
