// Sound files (WAV and OGG, told apart by their header): any bytes either
// decode to a clip or are refused with a reason.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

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
