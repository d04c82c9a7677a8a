// Image bytes (content, downloads): any bytes either decode within the pixel
// budget or are refused with a reason. The first byte picks the size an SVG
// is drawn at, so both small and over-budget requests are tried.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    hs::Log::SetSink([](const hs::LogEntry&) {});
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
