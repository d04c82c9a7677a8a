// Image bytes (content, downloads): any bytes either decode within the pixel
// budget or are refused with a reason. The first byte picks the size an SVG
// is drawn at, so both small and over-budget requests are tried.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

// SDL keeps one-time allocations (thread-local error and conversion state)
// where the leak checker cannot see them; each is made once per process, not
// per input (checked by running one input many times).
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    hs::Log::SetSink([](const hs::LogEntry&) {});
    // SDL sets up its error buffer and decoders once, on first use; done here
    // so that the leak check does not take them for a leak of some input.
    std::string e;
    for (const char* warm : {"<svg", "<svg width='1' height='1'></svg>", "\x89PNG\r\n\x1A\n"})
      hs::Texture2D::Decode(std::vector<uint8_t>(warm, warm + std::strlen(warm)), &e, 2, 2);
    return true;
  }();
  (void)quiet;
  if (size == 0) return 0;
  int side = 1 + data[0] * 24;  // 1 .. 6121 pixels
  std::vector<uint8_t> bytes(data + 1, data + size);
  std::string error;
  auto t = hs::Texture2D::Decode(bytes, &error, side, side);
  if (!t) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (static_cast<int64_t>(t->width()) * t->height() > hs::Texture2D::kMaxPixels) std::abort();
  if (t->pixels().size() != static_cast<size_t>(t->width()) * t->height() * 4) std::abort();
  return 0;
}
